#pragma once
// An internet game in the window: the link to the other program, the two chat
// windows, and the other player as the turn controller sees him.
//
// The server listens at once and waits for a client on the link's thread, while the
// window goes on as before with the waiting line in the chat log; when the client
// comes, the new game is laid out. The client connects on the link's thread too and
// lays out the new game at once. Everything the link's thread reports reaches the
// user-interface thread as a queued call, which takes the records waiting from the
// link's inbox, so the chat log has one writer thread and a move cannot change after it
// has arrived.

#include <QObject>
#include <QPointer>
#include <memory>

#include "net/link.h"
#include "net/ui/chat_outlet.h"
#include "net/ui/chat_pair.h"
#include "net/ui/internet_settings.h"

class CChatInputDlg;
class CChatLogDlg;
class CLinkRemotePlayer;
class InternetGameHost;

class CInternetGame : public QObject {
  Q_OBJECT

 public:
  // Starts the game the settings describe, with the chat windows beside the host's
  // window. Null when the server cannot listen on the port: then `error` says so, no
  // window has opened and nothing has changed.
  static std::unique_ptr<CInternetGame> Start(InternetGameHost& host, const InternetSettings& settings,
                                              QString& error);
  // Closes the connection (the receive thread ends at once) and the chat windows.
  ~CInternetGame() override;

  const InternetSettings& settings() const { return m_settings; }
  // The board shows this internet game (the server: once a client has connected).
  bool begun() const { return m_begun; }
  CChatLogDlg& chatLog() const;
  CChatInputDlg& chatInput() const;
  CLinkRemotePlayer& remote() const { return *m_remote; }

  // The records one pass of the event loop shows at the most.
  static constexpr std::size_t kArrivalsPerPass = 32;

  CNetLink& link() const { return *m_link; }

 private:
  CInternetGame(InternetGameHost& host, const InternetSettings& settings);
  CNetLink::Events QueuedEvents();
  void OpenChatWindows(const QString& firstLog);
  void GiveLink();
  void OnConnected();
  std::size_t TakeArrivals();  // how many it took
  void OnClosed();
  void BeginWhenFree();

  InternetGameHost& m_host;
  InternetSettings m_settings;
  bool m_begun = false;
  ChatPair m_chat;
  RecordChatOutlet m_outlet;
  std::unique_ptr<CLinkRemotePlayer> m_remote;
  std::unique_ptr<CNetLink> m_link;
};
