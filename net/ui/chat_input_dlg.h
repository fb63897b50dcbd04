#pragma once
// The chat input: the player types a line, with line breaks if he likes, and sends it
// with "Send Message". The line goes into his own log first, then to the other player
// by the game's protocol; with no connection at all he is told the other player is
// offline.

#include "net/ui/chat_window.h"

class ChatOutlet;
class CChatLogDlg;
class QPlainTextEdit;
class QPushButton;

class CChatInputDlg : public CChatWindow {
  Q_OBJECT

 public:
  explicit CChatInputDlg(QWidget* owner);

  static constexpr int IDC_TEXT = 1019;
  static constexpr int IDC_SEND = 1020;

  CChatLogDlg* m_pChatLog = nullptr;
  QString m_prefix;  // the player's name followed by ">> "
  QString m_text = QStringLiteral(" ");

  // Where the lines go; none: every line is said to find the other player offline.
  void SetOutlet(ChatOutlet* outlet) { m_pOutlet = outlet; }

  // The Send Message button.
  void OnSendMessage();

  QPlainTextEdit* box() const { return m_box; }

 protected:
  void OnInitDialog() override;

 private:
  ChatOutlet* m_pOutlet = nullptr;
  QPlainTextEdit* m_box = nullptr;
  QPushButton* m_sendButton = nullptr;
};
