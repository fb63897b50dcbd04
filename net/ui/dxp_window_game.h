#pragma once
// A game against another program over DXP in the window: the link with the protocol's
// framing, the session that checks everything the other program sends, the two chat
// windows, and the other program as the turn controller sees it.
//
// One game per connection. The initiator connects and asks for a game in the opening
// with no limit of time or moves; the follower waits on its port and plays the game the
// initiator asks for, in the colour and from the position it is given. Our GAMEEND says
// that no next game is wanted, and the connection closes once both GAMEENDs are sent
// (or at once when it cannot go on). The board then goes back to games against the
// computer, with the finished game on it.
//
// Every message is taken from the link's inbox on the user-interface thread and handed
// to the session; nothing the other program sends reaches the board but a move that the
// session has found legal and in turn. Messages wait in the inbox while the board is
// being set up for the game, so that a move meets the board it was made on. A GAMEEND the
// other program owes and does not send ends the game all the same (see DxpSession): the
// session is asked about it on a timer, and reads the time from the clock it is given.

#include <QObject>
#include <QTimer>
#include <memory>

#include "net/dxp_session.h"
#include "net/link.h"
#include "net/ui/chat_outlet.h"
#include "net/ui/chat_pair.h"
#include "net/ui/dxp_settings.h"

class CDxpRemotePlayer;
class InternetGameHost;

class CDxpGame : public QObject, private DxpSessionListener {
  Q_OBJECT

 public:
  // Connects or listens as the settings say, with the chat windows beside the host's
  // window. Null when the follower cannot listen on the port: then `error` says so, no
  // window has opened and nothing has changed.
  static std::unique_ptr<CDxpGame> Start(InternetGameHost& host, Clock& clock, const DxpSettings& settings,
                                         QString& error);
  // Closes the connection (the link's thread ends at once) and the chat windows; the
  // board is left without this game (see finished()).
  ~CDxpGame() override;

  const DxpSettings& settings() const { return m_settings; }
  // The board shows this game.
  bool begun() const { return m_begun; }
  // Over: the board has been given back, or the game never came to it and the
  // connection is gone. Another game may then take its place.
  bool finished() const { return m_finished; }
  CChatLogDlg& chatLog() const;
  CChatInputDlg& chatInput() const;
  const DxpSession& session() const { return m_session; }

  // The messages one pass of the event loop takes at the most.
  static constexpr std::size_t kArrivalsPerPass = 32;
  // How often the session is asked whether a GAMEEND the other program owes is overdue.
  static constexpr int kEndCheckMs = 250;

 private:
  CDxpGame(InternetGameHost& host, Clock& clock, const DxpSettings& settings);
  CNetLink::Events QueuedEvents();
  void OnConnected();
  void TakeArrivals();
  void CheckPeersEnd();
  void OnClosed();
  void LinkLost();
  void OpenChatWindows(const QString& firstLog);
  void SetConnected(bool connected);
  void BeginOnBoard(const DxpGame& game);
  void BoardReplaced();
  void GiveBoardBack();
  // Once both GAMEENDs are sent, or at once when `now`.
  void CloseWhenEnded(bool now);
  void Close();

  // DxpSessionListener
  void Send(const std::string& message) override;
  void GameStarted(const DxpGame& game) override;
  void MovePlayed(const DxpGame& game, const Path& move) override;
  void GameEnded(const DxpGame& game, const std::string& why) override;
  void TakenBack(const DxpGame& game) override;
  void GameDeclined(const std::string& why) override;
  void ChatReceived(const std::string& text) override;
  void Refused(const std::string& why) override;

  InternetGameHost& m_host;
  DxpSettings m_settings;
  DxpSession m_session;
  DxpChatOutlet m_outlet;
  ChatPair m_chat;
  std::unique_ptr<CDxpRemotePlayer> m_remote;
  QTimer m_endCheck;
  bool m_connected = false;
  bool m_gameStarted = false;  // the connection's one game has started
  bool m_waitingForBoard = false;
  bool m_begun = false;
  bool m_endGiven = false;  // the remote player has the game's end
  bool m_boardReplaced = false;
  bool m_linkClosed = false;
  bool m_lostReported = false;
  bool m_closeWhenEnded = false;
  bool m_finished = false;
  std::unique_ptr<CNetLink> m_link;  // last: it goes first, and no event comes after it
};
