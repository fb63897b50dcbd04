// A game against corvane-cli dxp in the window, on the loopback address: the person
// plays with the mouse, the program's moves come to the board with their rings and
// sounds, and both programs print and hold the same game.

#include <gtest/gtest.h>

#include <optional>

#include "cli_process.h"
#include "dxp_window_support.h"
#include "engine/position.h"
#include "engine/square_numbers.h"
#include "game/game_record.h"
#include "game/pdn.h"
#include "net/ui/chat_log_dlg.h"
#include "net_test_support.h"
#include "qt_test_support.h"
#include "uibase/command_ids.h"

namespace {

// The first legal move: a capture whenever there is one, which the rules then demand.
Path FirstMove(const GameState& game) { return game.m_legalMoves.front(); }

std::string Tag(const PdnGame& game, const std::string& name) {
  for (const auto& [tag, value] : game.tags)
    if (tag == name) return value;
  return "<none>";
}

PdnGame ReadGamePdn(DxpView& window) {
  PdnGame read;
  std::string error;
  EXPECT_TRUE(ReadPdn(window.shown.m_commands.exchange().GamePdn().toStdString(), read, error)) << error;
  return read;
}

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

// The window follows corvane-cli's request: the colour and the position it is given,
// with black to move, to the end of the game. Our GAMEEND wants no next game, and the
// program ends its match there.
TEST(DxpWindow, TheWindowFollowsAProgramsRequestToTheEndOfTheGame) {
  DxpView window;
  const int port = FreePort();
  DxpSettings settings;
  settings.initiator = false;
  settings.port = port;
  window.command().StartDxpGame(settings);
  ASSERT_NE(window.dxp(), nullptr);
  CliProcess initiator({"dxp", "--connect", "127.0.0.1:" + std::to_string(port), "--colour", "W", "--fen",
                        "B:W27,28,32,33:B17", "--games", "2", "--level", "1"});
  ASSERT_TRUE(WaitUntil([&] { return window.dxp()->begun(); }));
  StandardPosition start;
  start.board = EmptyBoard();
  for (const auto& [number, code] :
       {std::pair{27, kWhiteMan}, {28, kWhiteMan}, {32, kWhiteMan}, {33, kWhiteMan}, {17, kBlackMan}})
    start.board.at(*SquareOfNumber(number, kWhite)) = code;
  start.sideToMove = kBlack;
  EXPECT_EQ(window.game().m_humanColour, kBlack);
  EXPECT_EQ(window.Position(), start);
  EXPECT_TRUE(
      window.dxp()->chatLog().m_log.contains("*** Game against Corvane level 1: you play black ***\n"));

  for (int plies = 0; plies < 40 && !window.game().m_gameOver; plies += 2) {
    ASSERT_TRUE(WaitUntil([&] {
      return (window.game().m_sideToMove == kBlack && !window.view().TurnUnderWay()) ||
             window.game().m_gameOver;
    }));
    window.shown.Settle();
    if (!window.game().m_gameOver) window.Play(window.game().m_legalMoves.front());
  }
  ASSERT_TRUE(WaitUntil([&] { return window.game().m_gameMode == 1; }));
  EXPECT_TRUE(window.game().m_gameOver);
  const QString& log = window.dxp()->chatLog().m_log;
  EXPECT_TRUE(
      log.endsWith("*** Game against Corvane level 1: you play black ***\n***  you lost, sorry! ***\n"
                   "*** disconnect and then reconnect to start again ***\n"))
      << log.toStdString();
  EXPECT_EQ(window.shown.m_world.Only({"sound-async DEFAITE"}).size(), 1u);
  EXPECT_TRUE(window.Enabled(ID_DXP_GAME));
  std::string printed;
  EXPECT_EQ(initiator.Finish(&printed), 0) << initiator.Errors();
  EXPECT_NE(printed.find("result 2-0"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("game 2"), std::string::npos) << printed;
}

// From the opening to the end of the game, the person as the initiator against
// corvane-cli waiting on its port: the end is shown as ever, both programs hold the same
// game and result, our GAMEEND ends the program's match, and the game left on the board
// is written as PDN with both names until a new game takes its place.
TEST(DxpWindow, AWholeGameFromTheOpeningAgainstAListeningProgram) {
  const int port = FreePort();
  CliProcess follower({"dxp", "--listen", std::to_string(port), "--level", "1"});
  ASSERT_EQ(follower.ReadLine(), "listening on port " + std::to_string(port));
  DxpView window;
  window.Connect(port, kWhite);
  ASSERT_TRUE(WaitUntil([&] { return window.dxp() != nullptr && window.dxp()->begun(); }));
  int plies = 0;
  for (; plies < 400 && !window.game().m_gameOver; plies += 2) {
    ASSERT_TRUE(WaitUntil([&] {
      return (window.game().m_sideToMove == kWhite && !window.view().TurnUnderWay()) ||
             window.game().m_gameOver;
    })) << "no move came after ply "
        << plies;
    window.shown.Settle();
    if (!window.game().m_gameOver) window.Play(FirstMove(window.game()));
  }
  ASSERT_TRUE(window.game().m_gameOver) << plies << " plies";
  const PdnGame during = ReadGamePdn(window);
  ASSERT_TRUE(WaitUntil([&] { return window.game().m_gameMode == 1; }));
  EXPECT_TRUE(window.Enabled(ID_DXP_GAME));

  const DxpGame& held = window.dxp()->session().game();
  const std::string result = held.result;
  ASSERT_TRUE(result == "2-0" || result == "0-2") << result;
  const bool won = result == "2-0";
  const QString& log = window.dxp()->chatLog().m_log;
  EXPECT_TRUE(
      log.endsWith(won ? "*** you won, Well done! ***\n*** disconnect and then reconnect to start again ***\n"
                       : "***  you lost, sorry! ***\n*** disconnect and then reconnect to start again ***\n"))
      << log.toStdString();
  EXPECT_EQ(window.shown.m_world.Only({won ? "sound-async VICTOIRE" : "sound-async DEFAITE"}).size(), 1u);
  EXPECT_EQ(window.Position(), held.position);

  std::string printed;
  EXPECT_EQ(follower.Finish(&printed), 0) << follower.Errors();
  std::string expected = "game 1: Tester - Corvane level 1\n";
  for (const std::string& line : MoveLinesOf(held.start, held.moves)) expected += line + "\n";
  EXPECT_EQ(printed.substr(0, expected.size()), expected);
  EXPECT_NE(printed.find("result " + result), std::string::npos) << printed;

  // The game's PDN names both sides, under way and once it is back in mode 1; a new game
  // against the computer names the computer.
  for (const PdnGame& pdn : {during, ReadGamePdn(window)}) {
    EXPECT_EQ(Tag(pdn, "White"), "Tester");
    EXPECT_EQ(Tag(pdn, "Black"), "Corvane level 1");
    EXPECT_EQ(pdn.result, result);
    EXPECT_EQ(pdn.moves, held.moves);
  }
  window.shown.NewGame(kWhite);
  const PdnGame next = ReadGamePdn(window);
  EXPECT_EQ(Tag(next, "White"), "Tester");
  EXPECT_EQ(Tag(next, "Black"), PlayerName(window.game().m_level));
}
