#pragma once
// The chat input: the player types a line, with line breaks if he likes, and sends it
// with "Send Message". The line goes into his own log first, then to the other player
// as a text record; with no connection at all he is told the other player is offline.

#include "net/ui/chat_window.h"

class CChatLogDlg;
class CNetLink;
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

  // The connection the lines leave on; none until the link has a socket.
  void SetLink(CNetLink* link) { m_pLink = link; }
  CNetLink* link() const { return m_pLink; }

  // The Send Message button.
  void OnSendMessage();

  QPlainTextEdit* box() const { return m_box; }

 protected:
  void OnInitDialog() override;

 private:
  CNetLink* m_pLink = nullptr;
  QPlainTextEdit* m_box = nullptr;
  QPushButton* m_sendButton = nullptr;
};
