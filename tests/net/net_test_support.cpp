#include "net_test_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTimer>

namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

}  // namespace

int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = Loopback(0);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t size = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  ::close(fd);
  return ntohs(a.sin_port);
}

int FreeDialogPort() {
  static int next = 5000 + static_cast<int>(::getpid() % 4000);
  for (int tries = 0; tries < 5000; ++tries) {
    const int port = next;
    next = next >= 9999 ? 2000 : next + 1;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Loopback(port);
    a.sin_addr.s_addr = htonl(INADDR_ANY);  // where the server listens
    const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    if (free) return port;
  }
  return 0;
}

TestHost::TestHost() {
  flow.SetTexts(EnglishEndTexts());
  options.m_lightMoveOn = false;
  window.resize(800, 520);
}

void TestHost::BeginInternetGame(char humanColour, RemotePlayer& remote, const StandardPosition& start) {
  ++beginnings;
  game.m_humanColour = humanColour;
  flow.SetRemote(&remote);
  flow.ResetGame(2);
  PlaceStandardPosition(game, start);
  Repaint();
}

void TestHost::EndRemoteGame() {
  ++endings;
  flow.SetRemote(nullptr);
  game.m_gameMode = 1;
}

void TestHost::RequestTurnStep() {
  QTimer::singleShot(0, &window, [this] { Repaint(); });
}

void TestHost::Repaint() {
  world.m_repaintRequested = false;
  flow.DrawPosition();
  flow.RunTurn();
}

void TestHost::Play(Path move) {
  const ViewSize view{800, 520};
  flow.OnLButtonDown(PixelOf(move.squares.front(), view), view);
  if (world.m_repaintRequested) Repaint();
  flow.OnLButtonDown(PixelOf(move.squares.back(), view), view);
  if (world.m_repaintRequested) Repaint();
}

RawPeer::~RawPeer() {
  Close();
  if (m_listener >= 0) ::close(m_listener);
}

int RawPeer::Listen(int port, int receiveBuffer) {
  m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
  if (receiveBuffer > 0)
    ::setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in a = Loopback(port);
  ::bind(m_listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(m_listener, 1);
  socklen_t size = sizeof a;
  ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&a), &size);
  return ntohs(a.sin_port);
}

bool RawPeer::Accept() {
  pollfd waiting{m_listener, POLLIN, 0};
  if (::poll(&waiting, 1, 10000) != 1) return false;
  m_socket = ::accept(m_listener, nullptr, nullptr);
  return m_socket >= 0;
}

bool RawPeer::Connect(int port) {
  m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in a = Loopback(port);
  return ::connect(m_socket, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
}

void RawPeer::Send(const std::string& bytes) { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

std::string RawPeer::Receive(std::size_t count) {
  std::string bytes;
  char buffer[2048];
  while (bytes.size() < count) {
    pollfd readable{m_socket, POLLIN, 0};
    if (::poll(&readable, 1, 10000) != 1) break;
    const ssize_t got = ::recv(m_socket, buffer, std::min(sizeof buffer, count - bytes.size()), 0);
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

std::string RawPeer::ReceiveWaiting(bool& ended) {
  std::string bytes;
  char buffer[2048];
  pollfd readable{m_socket, POLLIN, 0};
  while (::poll(&readable, 1, 0) == 1) {
    const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
    ended = got <= 0;
    if (ended) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

void RawPeer::Close() {
  if (m_socket >= 0) ::close(m_socket);
  m_socket = -1;
}

std::string RawMoveRecord(std::initializer_list<std::pair<int, int>> squares,
                          std::initializer_list<std::pair<int, int>> taken) {
  std::string record(88, '\0');
  record[0] = 'j';
  record[1] = static_cast<char>(squares.size());
  record[2] = static_cast<char>(taken.size());
  std::size_t at = 3;
  for (const auto& list : {squares, taken})
    for (const auto& [row, col] : list) {
      if (at + 1 >= 87) return record;  // more pairs than the record holds: the counts say so
      record[at++] = static_cast<char>(row);
      record[at++] = static_cast<char>(col);
    }
  return record;
}

std::string RawTextRecord(const std::string& bytes) {
  std::string record = "m" + bytes;
  record.resize(1024, '\0');
  return record;
}
