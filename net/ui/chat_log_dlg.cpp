#include "net/ui/chat_log_dlg.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

CChatLogDlg::CChatLogDlg(QWidget* owner) : CChatWindow(owner) {
  QFont logFont = font();
  logFont.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), logFont.family()});
  setFont(logFont);
  m_box = new QPlainTextEdit(this);
  SetDlgItemId(m_box, IDC_LOG);
  m_box->setReadOnly(true);
  m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_box->setFixedSize(DialogUnits(125, 136));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_box);
}

void CChatLogDlg::SetLog(const QString& log) {
  m_log = log;
  Refresh();
}

void CChatLogDlg::Append(const QString& text) {
  m_log += text;
  Refresh();
}

void CChatLogDlg::Refresh() { m_box->setPlainText(m_log); }

void CChatLogDlg::ScrollToNewest() {
  QScrollBar* bar = m_box->verticalScrollBar();
  bar->setValue(bar->maximum());
}
