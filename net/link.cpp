#include "net/link.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

sockaddr_in Ipv4Address(in_addr_t address, int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = address;
  return a;
}

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Errors after which accept may succeed next time; anything else would fail forever.
bool AcceptMayRecover(int error) {
  return error == EINTR || error == ECONNABORTED || error == EAGAIN || error == EWOULDBLOCK ||
         error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM || error == EPROTO ||
         error == EPERM;
}

}  // namespace

CNetLink::CNetLink(Events events, int wakeRead, int wakeWrite)
    : m_events(std::move(events)), m_wakeRead(wakeRead), m_wakeWrite(wakeWrite) {}

std::unique_ptr<CNetLink> CNetLink::Serve(int port, Events events, std::string& error) {
  const std::string where = "port " + std::to_string(port);
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) {
    error = SystemError("cannot open a socket for " + where);
    return nullptr;
  }
  const int yes = 1;
  ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  const sockaddr_in address = Ipv4Address(htonl(INADDR_ANY), port);
  if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0 ||
      ::listen(listener, 4) < 0) {
    error = SystemError("cannot listen on " + where);
    ::close(listener);
    return nullptr;
  }
  int wake[2];
  if (::pipe2(wake, O_CLOEXEC) < 0) {
    error = SystemError("cannot listen on " + where);
    ::close(listener);
    return nullptr;
  }
  std::unique_ptr<CNetLink> link(new CNetLink(std::move(events), wake[0], wake[1]));
  link->m_thread = std::thread(&CNetLink::ServeLoop, link.get(), listener);
  return link;
}

std::unique_ptr<CNetLink> CNetLink::Connect(const std::string& address, int port, Events events) {
  int wake[2];
  if (::pipe2(wake, O_CLOEXEC) < 0) wake[0] = wake[1] = -1;
  std::unique_ptr<CNetLink> link(new CNetLink(std::move(events), wake[0], wake[1]));
  link->m_thread = std::thread(&CNetLink::ConnectLoop, link.get(), address, port);
  return link;
}

CNetLink::~CNetLink() {
  m_closing = true;
  if (m_wakeWrite >= 0) (void)!::write(m_wakeWrite, "x", 1);
  if (m_socket >= 0) ::shutdown(m_socket, SHUT_RDWR);
  if (m_thread.joinable()) m_thread.join();
  if (m_socket >= 0) ::close(m_socket);
  if (m_wakeRead >= 0) ::close(m_wakeRead);
  if (m_wakeWrite >= 0) ::close(m_wakeWrite);
}

bool CNetLink::WaitFor(int fd, short events) {
  pollfd fds[2] = {{fd, events, 0}, {m_wakeRead, POLLIN, 0}};
  while (!m_closing) {
    // Without a wake-up pipe, look at the closing flag five times a second.
    if (::poll(fds, m_wakeRead >= 0 ? 2 : 1, m_wakeRead >= 0 ? -1 : 200) > 0 && fds[0].revents)
      return !m_closing;
  }
  return false;
}

void CNetLink::ServeLoop(int listener) {
  int accepted = -1;
  while (accepted < 0 && WaitFor(listener, POLLIN)) {
    accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (accepted < 0 && !AcceptMayRecover(errno)) break;
    if (accepted < 0) ::usleep(100 * 1000);
  }
  ::close(listener);
  if (accepted < 0) {
    // The listening socket broke: say so, rather than leave the player waiting for ever.
    if (!m_closing && m_events.onClosed) m_events.onClosed();
    return;
  }
  m_socket = accepted;
  m_connected = true;
  if (m_events.onConnected) m_events.onConnected();
  ReceiveLoop();
}

void CNetLink::ConnectLoop(std::string address, int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  m_socket = fd;
  if (fd >= 0 && ConnectSocket(fd, address, port)) {
    m_connected = true;
    if (m_events.onConnected) m_events.onConnected();
    ReceiveLoop();
    return;
  }
  if (!m_closing && m_events.onClosed) m_events.onClosed();
}

// A connect that the destructor can interrupt and that gives up after a while.
bool CNetLink::ConnectSocket(int fd, const std::string& address, int port) {
  in_addr parsed{};
  if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1) return false;
  const sockaddr_in server = Ipv4Address(parsed.s_addr, port);
  const int flags = ::fcntl(fd, F_GETFL);
  ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  int result = ::connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof server);
  if (result < 0 && errno == EINPROGRESS) {
    pollfd fds[2] = {{fd, POLLOUT, 0}, {m_wakeRead, POLLIN, 0}};
    if (::poll(fds, m_wakeRead >= 0 ? 2 : 1, kConnectTimeoutMs) <= 0 || m_closing || !fds[0].revents)
      return false;
    int error = 0;
    socklen_t size = sizeof error;
    result = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 ? 0 : -1;
  }
  ::fcntl(fd, F_SETFL, flags);
  return result == 0;
}

void CNetLink::ReceiveLoop() {
  char buffer[kTextRecordBytes];
  RecordAssembler assembler;
  while (WaitFor(m_socket, POLLIN)) {
    const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (const std::string& record : assembler.Feed(buffer, static_cast<std::size_t>(got))) {
      if (m_closing) return;
      if (record[0] == kMoveKind) {
        MoveRecord move;
        std::copy(record.begin(), record.end(), move.begin());
        if (m_events.onMove) m_events.onMove(move);
      } else if (m_events.onText) {
        m_events.onText(DecodeTextRecord(record.data()));
      }
    }
  }
  if (!m_closing && m_events.onClosed) m_events.onClosed();
}

bool CNetLink::Send(const char* bytes, std::size_t count) {
  if (!m_connected) return false;
  std::lock_guard<std::mutex> lock(m_sendLock);
  while (count > 0) {
    // MSG_NOSIGNAL: a peer that has gone must not end the program with SIGPIPE.
    const ssize_t sent = ::send(m_socket, bytes, count, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes += sent;
    count -= static_cast<std::size_t>(sent);
  }
  return true;
}
