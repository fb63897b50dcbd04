#include "net/ui/chat_window.h"

#include <QCloseEvent>

CChatWindow::CChatWindow(QWidget* owner) : CDialog(owner) {
  setModal(false);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // A blank: with no title at all the desktop shows the program's name instead.
  setWindowTitle(QStringLiteral(" "));
}

void CChatWindow::closeEvent(QCloseEvent* event) { event->ignore(); }
