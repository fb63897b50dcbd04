// The new-game layout, carrying a move out, and the piece lists that mirror the board.

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace {

TEST(ResetGame, HumanWhiteLaysOutTheOpening) {
  GameState game;
  game.m_humanColour = kWhite;
  game.m_level = 3;
  game.ResetGame(1);
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      const char expected = !IsDark(row, col) ? kLight : row >= 6 ? kWhiteMan : row <= 3 ? kBlackMan : kEmpty;
      EXPECT_EQ(game.m_board.at(row, col), expected) << row << "," << col;
    }
  }
  ASSERT_EQ(game.m_whitePieces.size(), 20u);
  ASSERT_EQ(game.m_blackPieces.size(), 20u);
  EXPECT_EQ(game.m_whitePieces[0], (Cell{kManTag, 6, 1}));
  EXPECT_EQ(game.m_whitePieces[1], (Cell{kManTag, 6, 3}));
  EXPECT_EQ(game.m_whitePieces.back(), (Cell{kManTag, 9, 8}));
  EXPECT_EQ(game.m_blackPieces[0], (Cell{kManTag, 0, 1}));
  EXPECT_EQ(game.m_sideToMove, kWhite);
  EXPECT_EQ(game.m_computerColour, kBlack);
  EXPECT_FALSE(game.m_opponentTurnPending);
  EXPECT_EQ(game.m_searchSign, +1);
  EXPECT_EQ(game.m_legalMoves.size(), 9u);
}

TEST(ResetGame, HumanBlackHasTheComputerOpenWithWhite) {
  struct Case {
    int level;
    int sign;
  };
  for (const Case c : {Case{3, -1}, Case{4, +1}}) {
    GameState game;
    game.m_humanColour = kBlack;
    game.m_level = c.level;
    game.ResetGame(1);
    EXPECT_EQ(game.m_board.at(9, 0), kBlackMan);
    EXPECT_EQ(game.m_board.at(0, 1), kWhiteMan);
    EXPECT_EQ(game.m_sideToMove, kWhite);
    EXPECT_TRUE(game.m_opponentTurnPending);
    EXPECT_EQ(game.m_searchSign, c.sign) << "level " << c.level;
    // White's men stand on rows 0 to 3 and move toward row 9.
    ASSERT_EQ(game.m_legalMoves.size(), 9u);
    EXPECT_EQ(game.m_legalMoves[0].squares[0], (Square{3, 0}));
  }
}

TEST(ResetGame, InternetGameKeepsSearchSignAndPendingTurn) {
  GameState game;
  game.m_searchSign = -7;
  game.m_opponentTurnPending = true;
  game.m_takenByHuman = "NN";
  game.m_moveCount = 12;
  game.m_gameOver = true;
  game.ResetGame(2);
  EXPECT_EQ(game.m_searchSign, -7);
  EXPECT_TRUE(game.m_opponentTurnPending);
  EXPECT_EQ(game.m_gameMode, 2);
  EXPECT_TRUE(game.m_takenByHuman.empty());
  EXPECT_EQ(game.m_moveCount, 0);
  EXPECT_FALSE(game.m_gameOver);
}

struct ApplyCase {
  const char* name;
  char humanColour;
  char mover;
  std::initializer_list<Placed> pieces;
  Path path;
  std::initializer_list<Placed> expected;  // squares to check afterwards
};

TEST(ApplyPath, CrownsOnlyOnTheLastSquareOfTheMoversPromotionRow) {
  const ApplyCase cases[] = {
      {"human white man reaches row 0",
       kWhite,
       kWhite,
       {{1, 2, 'B'}},
       MakePath({{1, 2}, {0, 1}}),
       {{0, 1, 'D'}, {1, 2, 'X'}}},
      {"computer black man reaches row 9",
       kWhite,
       kBlack,
       {{8, 3, 'N'}},
       MakePath({{8, 3}, {9, 4}}),
       {{9, 4, 'M'}}},
      {"human black man reaches row 0",
       kBlack,
       kBlack,
       {{1, 2, 'N'}},
       MakePath({{1, 2}, {0, 3}}),
       {{0, 3, 'M'}}},
      {"computer white man reaches row 9",
       kBlack,
       kWhite,
       {{8, 3, 'B'}},
       MakePath({{8, 3}, {9, 2}}),
       {{9, 2, 'D'}}},
      {"human man on row 9 is not crowned",
       kWhite,
       kWhite,
       {{8, 1, 'B'}, {9, 2, 'X'}},
       MakePath({{8, 1}, {9, 2}}),
       {{9, 2, 'B'}}},
      {"a capture passing row 0 and ending on row 2 leaves a man",
       kWhite,
       kWhite,
       {{2, 1, 'B'}, {1, 2, 'N'}, {1, 4, 'N'}},
       MakePath({{2, 1}, {0, 3}, {2, 5}}, {{1, 2}, {1, 4}}),
       {{2, 5, 'B'}, {1, 2, 'X'}, {1, 4, 'X'}, {2, 1, 'X'}}},
      {"a king stays a king", kWhite, kWhite, {{5, 4, 'D'}}, MakePath({{5, 4}, {0, 9}}), {{0, 9, 'D'}}},
      {"a loop back to the start square leaves the piece there",
       kWhite,
       kWhite,
       {{5, 4, 'B'}, {4, 3, 'N'}, {2, 3, 'N'}, {2, 5, 'N'}, {4, 5, 'N'}},
       MakePath({{5, 4}, {3, 2}, {1, 4}, {3, 6}, {5, 4}}, {{4, 3}, {2, 3}, {2, 5}, {4, 5}}),
       {{5, 4, 'B'}, {4, 3, 'X'}, {2, 3, 'X'}, {2, 5, 'X'}, {4, 5, 'X'}}},
  };
  for (const ApplyCase& c : cases) {
    Board board = BoardWith(c.pieces);
    PieceList white, black;
    ApplyPath(board, c.path, c.mover, c.humanColour, white, black);
    for (const Placed& p : c.expected) EXPECT_EQ(board.at(p.row, p.col), p.code) << c.name;
    PieceList rebuiltWhite, rebuiltBlack;
    RebuildPieceLists(board, rebuiltWhite, rebuiltBlack);
    EXPECT_EQ(white, rebuiltWhite) << c.name;
    EXPECT_EQ(black, rebuiltBlack) << c.name;
  }
}

TEST(RebuildPieceLists, RowMajorWithTagsAndNoCellForTakenSquares) {
  Board board = BoardWith({{0, 9, 'M'}, {0, 1, 'N'}, {5, 4, 'B'}, {3, 2, 'D'}, {9, 0, 'B'}});
  PieceList white, black;
  RebuildPieceLists(board, white, black);
  ASSERT_EQ(white.size(), 3u);
  EXPECT_EQ(white[0], (Cell{kKingTag, 3, 2}));
  EXPECT_EQ(white[1], (Cell{kManTag, 5, 4}));
  EXPECT_EQ(white[2], (Cell{kManTag, 9, 0}));
  ASSERT_EQ(black.size(), 2u);
  EXPECT_EQ(black[0], (Cell{kManTag, 0, 1}));
  EXPECT_EQ(black[1], (Cell{kKingTag, 0, 9}));
}

TEST(SquareNotIn, ScansTheWholeList) {
  FixedList<Square, kMaxTaken> squares;
  EXPECT_TRUE(SquareNotIn(squares, 0, 0));
  squares.push_back({4, 3});
  squares.push_back({2, 5});
  EXPECT_FALSE(SquareNotIn(squares, 2, 5));
  EXPECT_TRUE(SquareNotIn(squares, 5, 2));
}

}  // namespace
