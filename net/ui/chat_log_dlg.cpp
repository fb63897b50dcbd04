#include "net/ui/chat_log_dlg.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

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

// The scroll bar counts lines: its value is the line at the top, and the box ends with
// the last line at the maximum, one page short of the line count.
void CChatLogDlg::ScrollToNewest(int linesBack) {
  QScrollBar* bar = m_box->verticalScrollBar();
  const int lastLine = bar->maximum() + bar->pageStep() - 1;
  bar->setValue(std::clamp(lastLine - linesBack, 0, bar->maximum()));
}
