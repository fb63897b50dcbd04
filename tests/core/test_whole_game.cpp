// Whole games against the computer played with the mouse in a stretched window, from the
// opening to the end message, with every pause and sound on the fake clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/position.h"
#include "flow_fakes.h"

namespace {

// The human picks his moves at random, moving the pointer onto the piece before clicking;
// the computer answers at level 3. Returns the number of human moves.
int PlayToTheEnd(FlowFixture& f, unsigned seed) {
  std::mt19937 random(seed);
  f.Repaint();
  int humanMoves = 0;
  while (!f.game.m_gameOver && humanMoves < 500) {
    EXPECT_EQ(f.game.m_sideToMove, f.game.m_humanColour);
    EXPECT_EQ(f.world.m_cursor, CursorId::Arrow);
    PieceList white, black;
    RebuildPieceLists(f.game.m_board, white, black);
    EXPECT_EQ(f.game.m_whitePieces, white);
    EXPECT_EQ(f.game.m_blackPieces, black);
    const PathList& moves = f.game.m_legalMoves;
    const Path move = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
    f.flow.OnMouseMove(PixelOf(move.squares.front(), f.view), f.view);
    f.Click(move.squares.front());
    f.flow.OnMouseMove(PixelOf(move.squares.back(), f.view), f.view);
    f.Click(move.squares.back());
    ++humanMoves;
  }
  return humanMoves;
}

bool Contains(const std::vector<std::string>& events, const std::string& what) {
  return std::find(events.begin(), events.end(), what) != events.end();
}

TEST(WholeGame, HumanWhiteAgainstTheComputerUntilTheEndMessage) {
  FlowFixture f;
  f.view = {1280, 700};
  f.flow.ResetGame(1);
  const int humanMoves = PlayToTheEnd(f, 7);
  ASSERT_TRUE(f.game.m_gameOver);
  EXPECT_EQ(f.game.m_moveCount, 2 * humanMoves);
  EXPECT_EQ(f.flow.history().size(), static_cast<std::size_t>(humanMoves));
  const std::vector<std::string> end = f.world.Only({"sound-async V", "sound-async D", "text"});
  const bool lost = Contains(end, "text 520,230 >> I won, AH! AH!");
  const bool won = Contains(end, "text 520,230 >> You won, Well done!!!");
  EXPECT_TRUE(lost != won);
  EXPECT_EQ(end.front(), lost ? "sound-async DEFAITE" : "sound-async VICTOIRE");
  EXPECT_EQ(f.world.m_cursor, CursorId::Arrow);
}

TEST(WholeGame, HumanBlackAgainstTheComputerUntilTheEndMessage) {
  FlowFixture f;
  f.view = {640, 480};
  f.options.m_soundOn = false;
  f.game.m_humanColour = kBlack;
  f.flow.ResetGame(1);
  const int humanMoves = PlayToTheEnd(f, 11);
  ASSERT_TRUE(f.game.m_gameOver);
  EXPECT_EQ(f.game.m_moveCount, 2 * humanMoves + 1);  // the computer's opening search counts too
  EXPECT_TRUE(f.world.Only({"sound"}).empty());
  EXPECT_EQ(f.world.Only({"text 520,230"}).size(), 1u);
}

}  // namespace
