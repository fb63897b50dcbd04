// A DXP peer that breaks the protocol, written on raw sockets, against the window, which
// connects to it as the initiator and plays white: messages that are not the protocol's
// or not for the initiator, moves that are not legal or not in turn, a peer that leaves
// in the middle of a message, and a game loaded over the one with the peer. Nothing it
// sends changes the board but a legal move in turn.

#include <gtest/gtest.h>

#include "dxp_window_support.h"
#include "engine/square_numbers.h"
#include "net/ui/chat_log_dlg.h"
#include "net_test_support.h"
#include "qt_test_support.h"
#include "uibase/command_ids.h"

namespace {

std::string Padded(const std::string& name) { return name + std::string(32 - name.size(), ' '); }

// The peer's side of the connection: whole messages out, and the window's messages in,
// waited for with the event loop running.
class DxpPeer : public RawPeer {
 public:
  void SendMessage(const std::string& message) { Send(message + std::string(1, '\0')); }
  // The window's next message, without its NUL; empty when none comes.
  std::string Next() {
    std::size_t end = std::string::npos;
    WaitUntil([&] {
      m_bytes += ReceiveWaiting(m_ended);
      end = m_bytes.find('\0');
      return end != std::string::npos || m_ended;
    });
    if (end == std::string::npos) return {};
    const std::string message = m_bytes.substr(0, end);
    m_bytes.erase(0, end + 1);
    return message;
  }
  // The window has closed the connection.
  bool Ended() {
    return WaitUntil([&] {
      m_bytes += ReceiveWaiting(m_ended);
      return m_ended;
    });
  }

 private:
  std::string m_bytes;
  bool m_ended = false;
};

// The legal move of the side to move between two squares of the standard numbering.
Path MoveOf(const StandardPosition& position, int from, int to) {
  for (const Path& move : position.LegalMoves())
    if (SquareNumber(move.squares.front(), kWhite) == from && SquareNumber(move.squares.back(), kWhite) == to)
      return move;
  ADD_FAILURE() << from << "-" << to << " is not a legal move";
  return {};
}

// The window asks the peer for a game, the peer accepts, and the person opens with 32-28.
struct OpenedGame {
  OpenedGame() {
    window.Connect(peer.Listen());
    if (!peer.Accept()) {
      ADD_FAILURE() << "the window did not connect";
      return;
    }
    EXPECT_EQ(peer.Next(), "R01" + Padded("Tester") + "Z030000A");
    peer.SendMessage("A" + Padded("Hostile") + "0");
    if (!WaitUntil([&] { return window.dxp() != nullptr && window.dxp()->begun(); })) {
      ADD_FAILURE() << "the game did not begin";
      return;
    }
    window.Play(MoveOf(window.Position(), 32, 28));
    EXPECT_EQ(peer.Next().substr(5), "322800");
    opened = window.Position();
  }
  const QString& log() { return window.dxp()->chatLog().m_log; }
  int Refusals() { return static_cast<int>(log().count("Refused from the other program")); }
  // The game over on the board, given back to games against the computer.
  bool GivenBack() {
    return WaitUntil([&] { return window.game().m_gameMode == 1; }) && window.Enabled(ID_DXP_GAME) &&
           window.Enabled(ID_NEW_GAME);
  }

  DxpPeer peer;
  DxpView window;
  StandardPosition opened;
};

}  // namespace

TEST(DxpHostilePeer, WhatIsNotTheProtocolsIsRefusedAndTheGameGoesOn) {
  OpenedGame g;
  const std::string cases[] = {
      "Xjunk",                                 // an unknown kind
      "M00013228",                             // too short for a MOVE
      "M00a1192300",                           // a letter among the digits
      "M0001195100",                           // no square 51
      std::string(200, 'x'),                   // no NUL within a message's length
      "C\xff\xfe",                             // not ASCII
      "R01" + Padded("Hostile") + "W000000A",  // a GAMEREQ to the initiator
      "A" + Padded("Again") + "0",             // a GAMEACC that answers nothing
      "K0",                                    // a BACKACC to no BACKREQ
  };
  int refused = 0;
  for (const std::string& message : cases) {
    g.peer.SendMessage(message);
    ++refused;
    ASSERT_TRUE(WaitUntil([&] { return g.Refusals() == refused; })) << message;
    g.window.shown.Settle();
    EXPECT_EQ(g.window.Position(), g.opened) << message;
    EXPECT_FALSE(g.window.game().m_gameOver) << message;
  }
  EXPECT_EQ(g.window.game().m_gameMode, 2);

  // A take-back is declined as not supported; a chat line is shown with the peer's name.
  g.peer.SendMessage("B001W");
  EXPECT_EQ(g.peer.Next(), "K1");
  g.peer.SendMessage("Chello there");
  ASSERT_TRUE(WaitUntil([&] { return g.log().contains("Hostile>> hello there\n"); }));

  // A legal move in turn is played; the next one, out of turn, is refused and ends the game.
  g.peer.SendMessage("M0001192300");
  StandardPosition replied = g.opened;
  replied.Play(MoveOf(g.opened, 19, 23));
  ASSERT_TRUE(WaitUntil([&] { return g.window.Position() == replied; }));
  g.peer.SendMessage("M0001182200");
  EXPECT_EQ(g.peer.Next(), "E01");
  ASSERT_TRUE(WaitUntil([&] { return g.window.game().m_gameOver; }));
  EXPECT_EQ(g.window.Position(), replied);
  EXPECT_EQ(g.Refusals(), refused + 1);
  EXPECT_TRUE(g.log().contains("*** The game ended without a result ***"));
  EXPECT_TRUE(g.window.shown.m_world.Only({"sound-async VICTOIRE", "sound-async DEFAITE"}).empty());

  // The peer's GAMEEND closes the connection; the finished game stays on the board.
  g.peer.SendMessage("E00");
  EXPECT_TRUE(g.peer.Ended());
  EXPECT_TRUE(g.GivenBack());
  EXPECT_TRUE(g.window.game().m_gameOver);
  EXPECT_EQ(g.window.Position(), replied);
}

TEST(DxpHostilePeer, AMoveThatIsNotLegalHereIsRefusedAndEndsTheGame) {
  const struct {
    const char* what;
    const char* move;
  } cases[] = {
      {"a man two rows ahead", "M0001192800"},
      {"a white man of ours", "M0001312700"},
      {"a capture that takes nothing there", "M000119230124"},
      {"from an empty square", "M0001252000"},
  };
  for (const auto& c : cases) {
    OpenedGame g;
    g.peer.SendMessage(c.move);
    EXPECT_EQ(g.peer.Next(), "E01") << c.what;
    ASSERT_TRUE(WaitUntil([&] { return g.window.game().m_gameOver; })) << c.what;
    EXPECT_EQ(g.window.Position(), g.opened) << c.what;
    EXPECT_EQ(g.Refusals(), 1) << c.what;
    g.peer.Close();  // without its GAMEEND
    EXPECT_TRUE(g.GivenBack()) << c.what;
    EXPECT_EQ(g.window.Position(), g.opened) << c.what;
  }
}

TEST(DxpHostilePeer, APeerThatLeavesInTheMiddleOfAMessageIsToldAsInTheInternetGame) {
  OpenedGame g;
  g.peer.Send("M000119");
  g.peer.Close();
  ASSERT_TRUE(WaitUntil([&] { return g.log().contains(">> *** ?????Error: SERVER OFFLINE ***"); }));
  EXPECT_TRUE(g.GivenBack());
  EXPECT_TRUE(g.window.game().m_gameOver);
  EXPECT_EQ(g.window.Position(), g.opened);
}

// A game loaded over the one with the peer ends that game; the loaded one stays.
TEST(DxpHostilePeer, AGameLoadedOverItEndsTheGameWithThePeer) {
  OpenedGame g;
  const SavedGameFile file(SampleSavedGame());
  ASSERT_TRUE(g.window.shown.m_commands.savedGames().LoadGameFromPath(file.path()));
  EXPECT_EQ(g.peer.Next(), "E01");
  EXPECT_TRUE(g.GivenBack());
  EXPECT_FALSE(g.window.game().m_gameOver);
  EXPECT_EQ(g.window.game().m_humanColour, kBlack);  // the file's
  EXPECT_TRUE(g.log().contains("no longer shows the game"));
  g.peer.SendMessage("M0001192300");  // too late: the connection waits only for its GAMEEND
  g.window.shown.Settle();
  EXPECT_EQ(g.window.game().m_gameMode, 1);
}

TEST(DxpHostilePeer, AGameTheFollowerDeclinesNeverReachesTheBoard) {
  DxpPeer peer;
  DxpView window;
  window.Connect(peer.Listen());
  ASSERT_TRUE(peer.Accept());
  EXPECT_EQ(peer.Next().substr(0, 3), "R01");
  peer.SendMessage("A" + Padded("Picky") + "2");
  ASSERT_TRUE(WaitUntil([&] { return window.dxp()->finished(); }));
  EXPECT_TRUE(
      window.dxp()->chatLog().m_log.endsWith("*** The other program declined the game (Picky declined the "
                                             "game: it will not play this game, but would "
                                             "play another) ***\n"));
  EXPECT_TRUE(peer.Ended());
  EXPECT_EQ(window.game().m_gameMode, 1);
  EXPECT_TRUE(window.Enabled(ID_DXP_GAME));
  std::cerr << "LOG[" << window.dxp()->chatLog().m_log.toStdString() << "]\n";
}

// The window follows a peer's request, and the person's capture leaves the peer without a
// piece: the board shows the game won, and the game with the peer waits for the GAMEEND
// the peer owes, which never comes. Once the peer's wait is over on the window's clock,
// the window sends its own, gives the board back and closes the connection.
TEST(DxpHostilePeer, APeerLeftWithoutAMoveThatStaysSilentHasLostOnceItsWaitIsOver) {
  DxpView window;
  DxpSettings settings;
  settings.initiator = false;
  settings.port = FreePort();
  window.command().StartDxpGame(settings);
  ASSERT_NE(window.dxp(), nullptr);
  DxpPeer peer;
  ASSERT_TRUE(peer.Connect(settings.port));
  std::string squares(50, 'e');
  squares[28 - 1] = 'w';
  squares[23 - 1] = 'z';
  peer.SendMessage("R01" + Padded("Silent") + "W000000BW" + squares);
  EXPECT_EQ(peer.Next().substr(0, 1), "A");
  ASSERT_TRUE(WaitUntil([&] { return window.dxp()->begun(); }));
  window.Play(MoveOf(window.Position(), 28, 19));
  EXPECT_EQ(peer.Next().substr(5), "28190123");
  ASSERT_TRUE(WaitUntil([&] { return window.game().m_gameOver; }));
  window.shown.Settle();
  EXPECT_EQ(window.game().m_gameMode, 2);
  EXPECT_FALSE(window.Enabled(ID_DXP_GAME));
  EXPECT_EQ(window.dxp()->session().MsUntilPeersEnd(), DxpSession::kPeerEndWaitMs);

  window.shown.m_world.Advance(DxpSession::kPeerEndWaitMs);
  EXPECT_EQ(peer.Next(), "E31");
  EXPECT_TRUE(peer.Ended());
  ASSERT_TRUE(WaitUntil([&] { return window.game().m_gameMode == 1; }));
  EXPECT_TRUE(window.Enabled(ID_DXP_GAME));
  EXPECT_TRUE(window.game().m_gameOver);
  EXPECT_EQ(window.dxp()->chatLog().m_log.count("you won"), 1);
  EXPECT_EQ(window.shown.m_world.Only({"sound-async VICTOIRE"}).size(), 1u);
}
