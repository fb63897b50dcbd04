#include "uibase/dialog.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "uibase/message_box.h"

CDialog::CDialog(QWidget* parent) : QDialog(parent) {
  setModal(true);
  // A title and a close button, no minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

int CDialog::DoModal() { return exec() == QDialog::Accepted ? IDOK : IDCANCEL; }

void CDialog::setVisible(bool visible) {
  // Before the first showing, so that the dialog is sized for its localised labels.
  if (visible && !m_initialised) {
    m_initialised = true;
    OnInitDialog();
    if (layout() != nullptr) layout()->setSizeConstraint(QLayout::SetFixedSize);  // sized to its labels
  }
  QDialog::setVisible(visible);
}

void CDialog::SetDlgItemId(QWidget* control, int id) { control->setObjectName(QString::number(id)); }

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

QHBoxLayout* CDialog::MakeOkCancelRow() {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(MakeOkButton());
  row->addWidget(MakeCancelButton());
  return row;
}

QSize CDialog::DialogUnits(int across, int down) const {
  const QFontMetrics metrics(font());
  const int averageWidth =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
  return {across * averageWidth / 4, down * metrics.height() / 8};
}

void CDialog::ReserveWidth(QBoxLayout& layout, int across) const {
  layout.addItem(new QSpacerItem(DialogUnits(across, 0).width(), 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

void CDialog::RefuseField(QLineEdit* box, const QString& message) {
  ShowMessage(this, message, MessageKind::Warning);
  box->setFocus();
  box->selectAll();
}
