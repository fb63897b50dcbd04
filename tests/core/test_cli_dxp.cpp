// corvane-cli dxp over loopback: two of them in a match, which plays exactly what `play`
// plays and records it alike; a hostile peer written by hand, whose messages change
// nothing on the board; and the arguments that are refused.

#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cli_process.h"
#include "dxp_fixture.h"
#include "loopback.h"
#include "net/dxp_framing.h"
#include "net/dxp_game.h"

namespace {

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("corvane-dxp-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

std::string FileText(const std::string& path) {
  std::ifstream file(path);
  std::string text;
  std::getline(file, text, '\0');
  return text;
}

// The other program, written by hand: whole messages out, whole messages in.
class RawPeer {
 public:
  explicit RawPeer(int port) : m_fd(RawConnect(port)) {}
  ~RawPeer() { Close(); }
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  void SendBytes(const std::string& bytes) { ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  void Send(const std::string& message) { SendBytes(FramedDxp(message)); }
  void Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
  }

  // The next message, or nothing when the connection ends or nothing comes for a minute.
  std::optional<std::string> Next() {
    while (m_ready.empty()) {
      pollfd ready{m_fd, POLLIN, 0};
      char bytes[512];
      if (::poll(&ready, 1, 60000) <= 0) return std::nullopt;
      const ssize_t n = ::recv(m_fd, bytes, sizeof bytes, 0);
      if (n <= 0) return std::nullopt;
      for (DxpFrame& frame : m_framer.Feed(bytes, static_cast<std::size_t>(n))) m_ready.push_back(frame.text);
    }
    std::string message = m_ready.front();
    m_ready.pop_front();
    return message;
  }

 private:
  int m_fd;
  DxpFramer m_framer;
  std::deque<std::string> m_ready;
};

std::string Request(char followerColour) {
  std::string text = "R01";
  text += Padded("Peer");
  text += followerColour;
  return text.append("000000A");
}

// A follower listening on a free port.
struct Follower {
  explicit Follower(std::vector<std::string> more = {}) : port(FreePort()), process(Args(port, more)) {
    EXPECT_EQ(process.ReadLine(), "listening on port " + std::to_string(port));
  }
  static std::vector<std::string> Args(int port, const std::vector<std::string>& more) {
    std::vector<std::string> args{"dxp", "--listen", std::to_string(port)};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  int port;
  CliProcess process;
};

// A middle game, white to move; the initiator plays black in it.
const std::string kMiddleGame = "W:W29-33,35-49:B2-16,18-22";

TEST(CliDxp, AMatchBetweenTwoProgramsPlaysWhatPlayPlays) {
  const std::string followerPdn = TempPath("follower.pdn"), initiatorPdn = TempPath("initiator.pdn");
  Follower follower({"--level", "2", "--pdn", followerPdn});
  CliProcess initiator({"dxp", "--connect", "127.0.0.1:" + std::to_string(follower.port), "--level", "3",
                        "--colour", "Z", "--fen", kMiddleGame, "--games", "2", "--moves", "30", "--pdn",
                        initiatorPdn});
  std::string initiated, followed;
  EXPECT_EQ(initiator.Finish(&initiated), 0) << initiator.Errors();
  EXPECT_EQ(follower.process.Finish(&followed), 0) << follower.process.Errors();
  EXPECT_EQ(initiator.Errors(), "");
  EXPECT_EQ(follower.process.Errors(), "");

  CliProcess play(
      {"play", "--white-level", "2", "--black-level", "3", "--fen", kMiddleGame, "--plies", "60"});
  std::string played;
  ASSERT_EQ(play.Finish(&played), 0);
  const std::string header = "Corvane level 2 - Corvane level 3\n";
  const std::string expected = "game 1: " + header + played + "game 2: " + header + played;
  EXPECT_EQ(initiated, expected);
  EXPECT_EQ(followed, expected);

  const std::string record = FileText(initiatorPdn);
  EXPECT_EQ(FileText(followerPdn), record);
  for (const char* tag : {"[Round \"1\"]", "[Round \"2\"]", "[White \"Corvane level 2\"]",
                          "[Black \"Corvane level 3\"]", "[FEN \"W:W29-33,35-49:B2-16,18-22\"]"})
    EXPECT_NE(record.find(tag), std::string::npos) << tag << "\n" << record;
  CliProcess read({"pdn", initiatorPdn});
  std::string readBack;
  EXPECT_EQ(read.Finish(&readBack), 0) << read.Errors();
  EXPECT_EQ(readBack, played);
  std::filesystem::remove(followerPdn);
  std::filesystem::remove(initiatorPdn);
}

// The board after the follower's first move, from the MOVE it sent.
StandardPosition AfterFirstMove(const std::string& message) {
  std::string error;
  const std::optional<DxpMessage> decoded = DecodeDxp(message, error);
  EXPECT_TRUE(decoded && std::holds_alternative<DxpMove>(*decoded)) << message << ": " << error;
  DxpGame game(1, kWhite, StandardPosition{});
  if (decoded && std::holds_alternative<DxpMove>(*decoded)) {
    const std::optional<Path> move = game.Find(std::get<DxpMove>(*decoded), error);
    EXPECT_TRUE(move) << error;
    if (move) game.Play(*move);
  }
  return game.position;
}

// Between two good requests, one to take a move back, every kind of bad message: each is
// refused, and the board is what the follower's own move made it.
TEST(CliDxp, AHostilePeerChangesNothingOnTheBoard) {
  Follower follower({"--level", "1"});
  RawPeer peer(follower.port);
  peer.Send(Request('W'));
  EXPECT_EQ(peer.Next(), "A" + Padded("Corvane level 1") + "0");
  const std::string first = peer.Next().value_or("");
  const StandardPosition board = AfterFirstMove(first);
  EXPECT_EQ(follower.process.ReadLine(), "game 1: Corvane level 1 - Peer");
  const std::string firstLine = follower.process.ReadLine().value_or("");
  EXPECT_EQ(firstLine.rfind("1. ", 0), 0u) << firstLine;

  // Asked to take its move back, it does, and plays it again.
  peer.Send("B001W");
  EXPECT_EQ(peer.Next(), "K0");
  EXPECT_EQ(peer.Next(), first);
  EXPECT_EQ(follower.process.ReadLine(), "back to move 1, white to move");
  EXPECT_EQ(follower.process.ReadLine(), firstLine);

  peer.Send("X1");                               // garbage
  peer.Send("M00");                              // a MOVE too short
  peer.SendBytes(std::string(300, 'M') + '\0');  // no NUL within a message's length
  peer.Send("Ccaf\xe9");                         // not ASCII
  peer.Send("K0");                               // an answer to nothing
  peer.Send("B009W");                            // back to where the game has not been
  peer.Send("CHello");
  peer.Send("M0000312700");  // white's move, from the side playing black
  EXPECT_EQ(peer.Next(), "K2");
  EXPECT_EQ(peer.Next(), "E00");
  EXPECT_EQ(follower.process.ReadLine(), "chat Hello");
  EXPECT_EQ(follower.process.ReadLine(), "result *");
  EXPECT_EQ(follower.process.ReadLine(), "fen " + FormatFen(board));
  peer.Send("E00");

  // A second game, in which the peer goes away in the middle of its first move.
  peer.Send(Request('Z'));
  EXPECT_EQ(peer.Next(), "A" + Padded("Corvane level 1") + "0");
  peer.SendBytes("M00003");
  peer.Close();
  std::string rest;
  EXPECT_EQ(follower.process.Finish(&rest), 1);
  EXPECT_EQ(rest, "game 2: Peer - Corvane level 1\n");
  const std::string errors = follower.process.Errors();
  for (const char* reason :
       {"unknown kind \"X\"", "3 characters", "without the NUL", "byte 233, not ASCII",
        "we asked for nothing", "where the game has not been", "square 31 holds no piece of black",
        "the connection to the other program was lost during game 2\n"})
    EXPECT_NE(errors.find(reason), std::string::npos) << reason << "\n" << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 8) << errors;
}

// The follower's capture takes black's last piece; the peer leaves without its GAMEEND.
// The game the rules decided keeps its result, and the match still ends as cut short.
TEST(CliDxp, AGameDecidedBeforeTheConnectionWentKeepsItsResult) {
  const std::string pdn = TempPath("decided.pdn");
  Follower follower({"--level", "1", "--pdn", pdn});
  RawPeer peer(follower.port);
  std::string squares(50, 'e');
  squares[33 - 1] = 'w';
  squares[28 - 1] = 'z';
  // The request with a given position ("B"), white to move, in the place of the opening ("A").
  peer.Send(Request('W').replace(Request('W').size() - 1, 1, "BW" + squares));
  EXPECT_EQ(peer.Next(), std::string("A").append(Padded("Corvane level 1")).append("0"));
  EXPECT_EQ(peer.Next(), "M000033220128");  // 33x22 taking 28
  peer.Close();
  std::string out;
  EXPECT_EQ(follower.process.Finish(&out), 1);
  EXPECT_EQ(out, "game 1: Corvane level 1 - Peer\n1. 33x22\nresult 2-0\nfen B:W22:B\n");
  EXPECT_NE(follower.process.Errors().find("lost during game 1"), std::string::npos)
      << follower.process.Errors();
  EXPECT_NE(FileText(pdn).find("[Result \"2-0\"]"), std::string::npos) << FileText(pdn);
  std::filesystem::remove(pdn);
}

TEST(CliDxp, NoProgramToMeetEndsWithStatusOne) {
  CliProcess initiator({"dxp", "--connect", "127.0.0.1:" + std::to_string(FreePort())});
  std::string out;
  EXPECT_EQ(initiator.Finish(&out), 1);
  EXPECT_EQ(out, "");
  EXPECT_NE(initiator.Errors().find("cannot connect to 127.0.0.1:"), std::string::npos) << initiator.Errors();
}

TEST(CliDxp, BadArgumentsGiveOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"dxp"},
      {"dxp", "--listen", "--connect", "127.0.0.1"},
      {"dxp", "--listen", "--listen"},
      {"dxp", "--listen", "0"},
      {"dxp", "--listen", "65536"},
      {"dxp", "--listen", "27531", "27532"},
      {"dxp", "--listen", "--colour", "W"},
      {"dxp", "--listen", "--games", "2"},
      {"dxp", "--listen", "--level", "0"},
      {"dxp", "--listen", "--defence", "x"},
      {"dxp", "--listen", "--pdn", "/nonexistent/dir/games.pdn"},
      {"dxp", "--connect"},
      {"dxp", "--connect", "localhost"},
      {"dxp", "--connect", "127.0.0.1:0"},
      {"dxp", "--connect", "127.0.0.1", "--colour", "B"},
      {"dxp", "--connect", "127.0.0.1", "--games", "0"},
      {"dxp", "--connect", "127.0.0.1", "--moves", "1000"},
      {"dxp", "--connect", "127.0.0.1", "--fen", "W:W1:W2"},
      {"dxp", "--connect", "127.0.0.1", "--frobnicate"},
  };
  for (const std::vector<std::string>& args : cases) {
    CliProcess cli(args);
    std::string out;
    EXPECT_EQ(cli.Finish(&out), 2) << args.back();
    EXPECT_EQ(out, "") << args.back();
    const std::string err = cli.Errors();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << args.back() << ": " << err;
  }
}

}  // namespace
