#include "net/ui/chat_pair.h"

#include <QWidget>

#include "net/ui/chat_input_dlg.h"
#include "net/ui/chat_log_dlg.h"

namespace {

// Where the chat windows' top-left corners go, from the top-right corner of the view.
constexpr QPoint kChatLogOffset(-300, 40);
constexpr QPoint kChatInputOffset(-290, 360);

}  // namespace

ChatPair OpenChatWindows(QWidget* owner, const QString& firstLog, const QString& name) {
  const QPoint topRight = owner->mapToGlobal(QPoint(owner->width(), 0));
  ChatPair pair;
  pair.log = new CChatLogDlg(owner);
  pair.log->SetLog(firstLog);
  pair.log->show();
  pair.log->move(topRight + kChatLogOffset);

  pair.input = new CChatInputDlg(owner);
  pair.input->m_pChatLog = pair.log;
  pair.input->m_prefix = name + QStringLiteral(">> ");
  pair.input->show();
  pair.input->move(topRight + kChatInputOffset);
  return pair;
}

void CloseChatWindows(ChatPair& pair) {
  delete pair.input;
  delete pair.log;
}
