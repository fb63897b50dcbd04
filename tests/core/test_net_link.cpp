// The connection on loopback: two links talking, a raw peer that cuts and joins records,
// departures on either side, and the failures a user can cause.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "net/link.h"

namespace {

using namespace std::chrono_literals;

// What one link reported, in order, with a way to wait for it.
class Recorder {
 public:
  CNetLink::Events Events() {
    return {[this] { Add("connected"); },
            [this](const MoveRecord& m) { Add("move " + std::to_string(m[1]) + std::to_string(m[3])); },
            [this](const std::string& text) { Add("text " + text); }, [this] { Add("closed"); }};
  }
  bool WaitFor(std::size_t count) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, 10s, [&] { return m_events.size() >= count; });
  }
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_events;
  }

 private:
  void Add(const std::string& e) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_events.push_back(e);
    m_changed.notify_all();
  }
  std::mutex m_lock;
  std::condition_variable m_changed;
  std::vector<std::string> m_events;
};

int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t size = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  ::close(fd);
  return ntohs(a.sin_port);
}

int RawConnect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  return fd;
}

TEST(NetLink, TwoLinksExchangeMovesAndTexts) {
  const int port = FreePort();
  Recorder server, client;
  std::string error;
  auto serving = CNetLink::Serve(port, server.Events(), error);
  ASSERT_TRUE(serving) << error;
  EXPECT_FALSE(serving->HasSocket());
  auto connecting = CNetLink::Connect("127.0.0.1", port, client.Events());
  ASSERT_TRUE(server.WaitFor(1));
  ASSERT_TRUE(client.WaitFor(1));
  EXPECT_TRUE(serving->HasSocket());

  const MoveRecord move = *EncodeMoveMessage(MakePath({{6, 1}, {5, 0}}));
  const TextRecord text = EncodeTextRecord("WHITES>>  hello");
  EXPECT_TRUE(serving->Send(move.data(), move.size()));
  EXPECT_TRUE(serving->Send(text.data(), text.size()));
  EXPECT_TRUE(connecting->Send(text.data(), text.size()));
  ASSERT_TRUE(client.WaitFor(3));
  ASSERT_TRUE(server.WaitFor(2));
  EXPECT_EQ(client.events(), (std::vector<std::string>{"connected", "move 26", "text WHITES>>  hello"}));
  EXPECT_EQ(server.events(), (std::vector<std::string>{"connected", "text WHITES>>  hello"}));

  serving.reset();  // the server's player quits
  ASSERT_TRUE(client.WaitFor(4));
  EXPECT_EQ(client.events().back(), "closed");
  EXPECT_FALSE(connecting->Send(text.data(), text.size()) && connecting->Send(text.data(), text.size()) &&
               connecting->Send(text.data(), text.size()));
}

TEST(NetLink, RecordsCutAndJoinedByTheStreamArriveWhole) {
  const int port = FreePort();
  Recorder server;
  std::string error;
  auto serving = CNetLink::Serve(port, server.Events(), error);
  ASSERT_TRUE(serving) << error;
  const int peer = RawConnect(port);
  ASSERT_TRUE(server.WaitFor(1));

  const MoveRecord move = *EncodeMoveMessage(MakePath({{5, 2}, {3, 4}}, {{4, 3}}));
  TextRecord noEnd;
  noEnd.fill('z');
  std::string stream(move.begin(), move.end());
  stream.append(noEnd.begin(), noEnd.end());
  stream.append(move.begin(), move.end());
  for (std::size_t at = 0; at < stream.size(); at += 37) {
    ::send(peer, stream.data() + at, std::min<std::size_t>(37, stream.size() - at), 0);
    if (at % 370 == 0) std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(server.WaitFor(4));
  const auto events = server.events();
  EXPECT_EQ(events[1], "move 25");
  EXPECT_EQ(events[2], "text " + std::string(1022, 'z'));
  EXPECT_EQ(events[3], "move 25");

  ::close(peer);  // the client's player quits
  ASSERT_TRUE(server.WaitFor(5));
  EXPECT_EQ(server.events().back(), "closed");
}

TEST(NetLink, FailuresAUserCanCause) {
  const int port = FreePort();
  Recorder first, second;
  std::string error;
  auto serving = CNetLink::Serve(port, first.Events(), error);
  ASSERT_TRUE(serving) << error;
  EXPECT_FALSE(CNetLink::Serve(port, second.Events(), error));
  EXPECT_NE(error.find("port " + std::to_string(port)), std::string::npos) << error;

  Recorder nobody, malformed;
  auto refused = CNetLink::Connect("127.0.0.1", FreePort(), nobody.Events());
  auto bad = CNetLink::Connect("192.168.1.300", port, malformed.Events());
  ASSERT_TRUE(nobody.WaitFor(1));
  ASSERT_TRUE(malformed.WaitFor(1));
  EXPECT_EQ(nobody.events(), std::vector<std::string>{"closed"});
  EXPECT_EQ(malformed.events(), std::vector<std::string>{"closed"});
  EXPECT_FALSE(refused->HasSocket());
  const char byte = 'm';
  EXPECT_FALSE(refused->Send(&byte, 1));
}

// The listening socket of this process bound to `port`, found among its descriptors.
int ListenerOn(int port) {
  for (int fd = 3; fd < 1024; ++fd) {
    int listening = 0;
    socklen_t size = sizeof listening;
    sockaddr_in a{};
    socklen_t length = sizeof a;
    if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) == 0 && ntohs(a.sin_port) == port)
      return fd;
  }
  return -1;
}

TEST(NetLink, AListeningSocketThatBreaksEndsTheWaitWithTheClosedEvent) {
  const int port = FreePort();
  Recorder server;
  std::string error;
  auto serving = CNetLink::Serve(port, server.Events(), error);
  ASSERT_TRUE(serving) << error;
  const int listener = ListenerOn(port);
  ASSERT_GE(listener, 0);
  // Accepting on a socket shut down fails for good, as when the system takes it away.
  ASSERT_EQ(::shutdown(listener, SHUT_RDWR), 0);
  ASSERT_TRUE(server.WaitFor(1));
  EXPECT_EQ(server.events(), std::vector<std::string>{"closed"});
  EXPECT_FALSE(serving->HasSocket());
}

TEST(NetLink, ClosingWhileWaitingEndsAtOnceAndSaysNothing) {
  Recorder server;
  std::string error;
  auto serving = CNetLink::Serve(FreePort(), server.Events(), error);
  ASSERT_TRUE(serving) << error;
  const auto start = std::chrono::steady_clock::now();
  serving.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_TRUE(server.events().empty());
}

}  // namespace
