#include "app/dialog.h"

#include <QFontMetrics>
#include <QPushButton>

CDialog::CDialog(QWidget* parent) : QDialog(parent) {
  setModal(true);
}

int CDialog::DoModal() {
  return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CDialog::setVisible(bool visible) {
  // Before the first showing, so that the dialog is sized for its localised labels.
  if (visible && !m_initialised) {
    m_initialised = true;
    OnInitDialog();
  }
  QDialog::setVisible(visible);
}

void CDialog::SetDlgItemId(QWidget* control, int id) {
  control->setObjectName(QString::number(id));
}

QPushButton* CDialog::MakeOkButton() {
  auto* button = new QPushButton(this);
  SetDlgItemId(button, IDOK);
  button->setDefault(true);
  connect(button, &QPushButton::clicked, this, &QDialog::accept);
  return button;
}

QPushButton* CDialog::MakeCancelButton() {
  auto* button = new QPushButton(this);
  SetDlgItemId(button, IDCANCEL);
  connect(button, &QPushButton::clicked, this, &QDialog::reject);
  return button;
}

QSize CDialog::DialogUnits(int across, int down) const {
  const QFontMetrics metrics(font());
  const int averageWidth =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
  return {across * averageWidth / 4, down * metrics.height() / 8};
}
