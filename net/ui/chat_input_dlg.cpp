#include "net/ui/chat_input_dlg.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "net/ui/chat_log_dlg.h"
#include "net/ui/chat_outlet.h"
#include "uibase/localised_texts.h"
#include "uibase/message_box.h"

CChatInputDlg::CChatInputDlg(QWidget* owner) : CChatWindow(owner) {
  m_box = new QPlainTextEdit(this);  // Enter starts a new line; the text stays plain
  SetDlgItemId(m_box, IDC_TEXT);
  m_box->setFixedSize(DialogUnits(135, 50));
  m_sendButton = new QPushButton(this);
  SetDlgItemId(m_sendButton, IDC_SEND);
  m_sendButton->setAutoDefault(false);
  m_sendButton->setFixedWidth(DialogUnits(135, 0).width());
  connect(m_sendButton, &QPushButton::clicked, this, &CChatInputDlg::OnSendMessage);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_box);
  layout->addWidget(m_sendButton);
  m_box->setPlainText(m_text);
}

void CChatInputDlg::OnInitDialog() { m_sendButton->setText(Tr(g_txtSendMessage, 0)); }

// The own line is in the own log before it leaves, with or without a connection, and as
// the other player reads it.
void CChatInputDlg::OnSendMessage() {
  m_text = m_box->toPlainText();
  const QString line = m_prefix + m_text;
  if (m_pChatLog != nullptr)
    m_pChatLog->Append((m_pOutlet != nullptr ? m_pOutlet->AsRead(line) : line) + QLatin1Char('\n'),
                       LogView::Newest);
  if (m_pOutlet == nullptr || !m_pOutlet->Send(line)) ShowMessage(this, Tr(g_txtNetMessages, 7));
  m_text = QStringLiteral(" ");
  m_box->setPlainText(m_text);
}
