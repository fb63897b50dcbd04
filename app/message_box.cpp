#include "app/message_box.h"

#include <QMessageBox>

void ShowMessage(QWidget* parent, const QString& text, MessageKind kind) {
  const QMessageBox::Icon icon =
      kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information;
  QMessageBox box(icon, QString::fromUtf8(kAppTitle), text, QMessageBox::Ok, parent);
  box.exec();
}
