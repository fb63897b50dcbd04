#include "net/ui/chat_log_dlg.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The log's casual face where the desktop has it, else the window's own font: a family
// that is not there would be replaced by whatever the font configuration calls cursive.
void UseCasualFont(QWidget& window) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")}) {
    if (!installed.contains(family)) continue;
    QFont casual = window.font();
    casual.setFamily(family);
    window.setFont(casual);
    return;
  }
}

}  // namespace

CChatLogDlg::CChatLogDlg(QWidget* owner) : CChatWindow(owner) {
  UseCasualFont(*this);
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
