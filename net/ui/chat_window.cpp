#include "net/ui/chat_window.h"

#include <QCloseEvent>

CChatWindow::CChatWindow(QWidget* owner) : CDialog(owner) {
  setModal(false);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString());
}

void CChatWindow::closeEvent(QCloseEvent* event) { event->ignore(); }
