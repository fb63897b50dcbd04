#pragma once
// The two chat windows of a game over the network, opened beside the window of the
// board: the log with its first text, and the input whose lines carry the player's name.

#include <QPointer>
#include <QString>

class CChatInputDlg;
class CChatLogDlg;
class QWidget;

struct ChatPair {
  QPointer<CChatLogDlg> log;
  QPointer<CChatInputDlg> input;
};

ChatPair OpenChatWindows(QWidget* owner, const QString& firstLog, const QString& name);
void CloseChatWindows(ChatPair& pair);
