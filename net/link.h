#pragma once
// The TCP connection of an internet game, on POSIX sockets and one receive thread.
//
// The server listens on a port of every local IPv4 address and waits for one client off
// the caller's thread; the client connects off the caller's thread too. Once connected,
// the receive thread collects whole records from the stream and hands each to the
// events below, on the receive thread: the program passes them on to its own thread.
// Sends come from the program's thread; a socket supports a sender and a receiver at once.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/records.h"

class CNetLink {
 public:
  static constexpr int kConnectTimeoutMs = 20000;

  struct Events {
    std::function<void()> onConnected;                      // the connection exists
    std::function<void(const MoveRecord&)> onMove;          // a whole move record arrived
    std::function<void(const std::string& cp1252)> onText;  // a whole text record arrived
    std::function<void()> onClosed;  // the peer left, a receive failed, or the client could not connect
  };

  // Listens on `port` of every local address. On failure (no socket, port in use, ...)
  // returns null and says why in `error`; nothing keeps running.
  static std::unique_ptr<CNetLink> Serve(int port, Events events, std::string& error);

  // Connects to a dotted IPv4 address. Never fails here: a bad address, no server, or no
  // answer within kConnectTimeoutMs shows up as onClosed from the receive thread.
  static std::unique_ptr<CNetLink> Connect(const std::string& address, int port, Events events);

  // Closes the sockets and ends the thread; no event is delivered after it returns.
  ~CNetLink();
  CNetLink(const CNetLink&) = delete;
  CNetLink& operator=(const CNetLink&) = delete;

  // True once connected (the server's accepted socket or the client's connected one).
  bool HasSocket() const { return m_connected.load(); }

  // Sends a whole record; false when it could not (no connection, peer gone).
  bool Send(const char* bytes, std::size_t count);

 private:
  CNetLink(Events events, int wakeRead, int wakeWrite);
  void ServeLoop(int listenSocket);
  void ConnectLoop(std::string address, int port);
  void ReceiveLoop();
  bool WaitFor(int fd, short events);  // false when the link is closing
  bool ConnectSocket(int fd, const std::string& address, int port);

  Events m_events;
  int m_wakeRead;
  int m_wakeWrite;
  std::atomic<int> m_socket{-1};
  std::mutex m_sendLock;
  std::atomic<bool> m_connected{false};
  std::atomic<bool> m_closing{false};
  std::thread m_thread;
};
