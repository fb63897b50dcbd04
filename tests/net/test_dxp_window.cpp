// A game against corvane-cli dxp in the window, on the loopback address: the person
// plays with the mouse, the program's moves come to the board with their rings and
// sounds, and both programs print and hold the same game.

#include <gtest/gtest.h>

#include <optional>

#include "cli_process.h"
#include "dxp_window_support.h"
#include "net/ui/chat_log_dlg.h"
#include "net_test_support.h"
#include "qt_test_support.h"
#include "uibase/command_ids.h"

namespace {

// The first legal move: a capture whenever there is one, which the rules then demand.
Path FirstMove(const GameState& game) { return game.m_legalMoves.front(); }

}  // namespace

TEST(DxpWindow, ThePersonPlaysCorvaneCliMovesEachWayWithCaptures) {
  const int port = FreePort();
  std::optional<CliProcess> program;
  program.emplace(std::vector<std::string>{"dxp", "--listen", std::to_string(port), "--level", "2"});
  CliProcess& follower = *program;
  ASSERT_EQ(follower.ReadLine(), "listening on port " + std::to_string(port));
  DxpView window;
  window.Connect(port, kBlack);
  ASSERT_TRUE(WaitUntil([&] { return window.dxp() != nullptr && window.dxp()->begun(); }));
  EXPECT_EQ(follower.ReadLine(), "game 1: Corvane level 2 - Tester");
  EXPECT_EQ(window.game().m_gameMode, 2);
  EXPECT_EQ(window.game().m_humanColour, kBlack);
  for (int id : {ID_NEW_GAME, ID_GO_BACK, ID_LEVEL_1, ID_DIFFICULTY_SETTINGS, ID_DXP_GAME, ID_INTERNET_GAME})
    EXPECT_FALSE(window.Enabled(id)) << id;

  // Until each side has taken a piece, and a few moves beyond.
  int plies = 0;
  std::size_t rings = 0;
  while (plies < 60 && !window.game().m_gameOver &&
         (window.game().m_takenByHuman.size() < 2 || window.game().m_takenByOpponent.size() < 2)) {
    ASSERT_TRUE(WaitUntil([&] { return window.game().m_sideToMove == kBlack || window.game().m_gameOver; }))
        << "no move came after ply " << plies;
    window.shown.Settle();
    if (window.game().m_gameOver) break;
    // The rings on the square the program's piece leaves come with their sound.
    EXPECT_EQ(window.shown.m_world.Only({"sound-async PREPARE"}).size(), ++rings);
    window.Play(FirstMove(window.game()));
    plies += 2;
  }
  EXPECT_FALSE(window.shown.m_world.Only({"sound MVTPION1"}).empty());
  EXPECT_FALSE(window.shown.m_world.Only({"sound PIONPRISE"}).empty());
  ASSERT_GE(window.game().m_takenByHuman.size(), 2u);
  ASSERT_GE(window.game().m_takenByOpponent.size(), 2u);

  // Our last move has reached the program, whose answer is the next to come.
  ASSERT_TRUE(WaitUntil([&] { return window.game().m_sideToMove == kBlack; }));
  window.shown.Settle();
  const DxpGame& held = window.dxp()->session().game();
  EXPECT_EQ(window.Position(), held.position);
  for (const std::string& line : MoveLinesOf(held.start, held.moves)) EXPECT_EQ(follower.ReadLine(), line);

  // The program leaves in the middle of the game: told as in the internet game, and
  // the board is given back with the game on it, unfinished.
  program.reset();
  ASSERT_TRUE(WaitUntil([&] { return window.game().m_gameMode == 1; }));
  EXPECT_TRUE(window.game().m_gameOver);
  EXPECT_TRUE(window.dxp()->chatLog().m_log.contains("SERVER OFFLINE"));
  EXPECT_TRUE(window.Enabled(ID_DXP_GAME));
  EXPECT_TRUE(window.Enabled(ID_NEW_GAME));
}
