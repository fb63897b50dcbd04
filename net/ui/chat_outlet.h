#pragma once
// Where the chat input's lines go: the protocol that carries them to the other player.
// The own log shows a line as the other player will read it, cut to what the protocol
// carries.

#include <QString>

class CNetLink;
class DxpSession;

class ChatOutlet {
 public:
  virtual ~ChatOutlet() = default;
  // The line as the other player will read it.
  virtual QString AsRead(const QString& line) const = 0;
  // Sends the line; false when there is no connection to send it on.
  virtual bool Send(const QString& line) = 0;
};

// The internet game's: text records on the link, in the characters of the wire.
class RecordChatOutlet : public ChatOutlet {
 public:
  // The connection the lines leave on; none until the link has a socket.
  void SetLink(CNetLink* link) { m_pLink = link; }

  QString AsRead(const QString& line) const override;
  bool Send(const QString& line) override;

 private:
  CNetLink* m_pLink = nullptr;
};

// A DXP game's: CHAT messages through the session, on one line of printable ASCII.
class DxpChatOutlet : public ChatOutlet {
 public:
  explicit DxpChatOutlet(DxpSession& session) : m_session(session) {}
  void SetConnected(bool connected) { m_connected = connected; }

  QString AsRead(const QString& line) const override;
  bool Send(const QString& line) override;

 private:
  DxpSession& m_session;
  bool m_connected = false;
};
