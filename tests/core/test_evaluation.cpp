// The two static evaluations, from white's point of view.

#include <gtest/gtest.h>

#include "ai/evaluation.h"
#include "board_fixture.h"

namespace {

struct EvalCase {
  const char* name;
  std::initializer_list<Placed> pieces;
  EvaluationStyle style;
  int material;
  int styled;
};

TEST(Evaluation, MaterialAndStyleTerms) {
  const EvalCase cases[] = {
      {"only a white man", {{6, 1, 'B'}}, {'n', 'n', kWhite}, 1000000 + 1, 1000000 + 3000},
      {"only a black king", {{6, 1, 'M'}}, {'n', 'n', kWhite}, -1000000 - 3, -1000000 - 9000},
      {"both sides gone: black's test decides", {}, {'n', 'n', kWhite}, 1000000, 1000000},
      {"human white, aggressivity: men on row 1",
       {{1, 2, 'B'}, {1, 6, 'N'}},
       {'a', 'n', kWhite},
       0,
       3000 + 25 - 3000 - 4},
      {"human black, aggressivity: white man on row 8, black man on row 1",
       {{8, 1, 'B'}, {1, 4, 'N'}},
       {'a', 'n', kBlack},
       0,
       3000 + 25 - 3000 - 25},
      {"aggressivity ignores kings", {{1, 2, 'D'}, {8, 1, 'M'}}, {'a', 'n', kWhite}, 0, 0},
      {"defence: a white king on the edge column",
       {{5, 0, 'D'}, {0, 1, 'N'}},
       {'n', 'd', kWhite},
       3 - 1,
       9000 + 2 - 3000 - 2},
      {"defence: a man covered twice",
       {{5, 4, 'B'}, {6, 3, 'B'}, {6, 5, 'B'}, {0, 9, 'N'}},
       {'n', 'd', kWhite},
       3 - 1,
       9000 + 2 + 0 + 0 - 3000 - 2},
      {"defence: black men behind give nothing",
       {{5, 4, 'B'}, {6, 3, 'N'}, {6, 5, 'N'}},
       {'n', 'd', kWhite},
       1 - 2,
       3000 + 0 - 6000},
      {"defence, human black: white's rear is row 0",
       {{0, 3, 'B'}, {0, 5, 'N'}},
       {'n', 'd', kBlack},
       0,
       3000 + 2 - 3000 - 0},
  };
  for (const EvalCase& c : cases) {
    const GameState game = GameOn(BoardWith(c.pieces));
    EXPECT_EQ(EvaluateMaterial(game.m_whitePieces, game.m_blackPieces), c.material) << c.name;
    EXPECT_EQ(EvaluateStyled(game.m_whitePieces, game.m_blackPieces, game.m_board, c.style), c.styled)
        << c.name;
  }
}

TEST(Evaluation, DefenceCountsEachCoveringPiece) {
  // Human white: (5, 4) is covered from row 6.
  const struct {
    std::initializer_list<Placed> behind;
    int cover;
  } cases[] = {{{{6, 3, 'B'}, {6, 5, 'D'}}, 2}, {{{6, 3, 'B'}}, 1}, {{{6, 5, 'N'}, {6, 3, 'M'}}, 0}};
  for (const auto& c : cases) {
    Board board = BoardWith(c.behind);
    board.at(5, 4) = 'B';
    board.at(0, 1) = 'N';  // a black man on its rear row: -3000 - 2
    const GameState game = GameOn(board);
    int rest = 0;
    for (const Placed& p : c.behind)
      rest += p.code == 'B' ? 3000 : p.code == 'D' ? 9000 : p.code == 'N' ? -3000 : -9000;
    // Pieces on row 6 are not on an edge or the rear row: their own cover is from row 7 (empty).
    const int expected = 3000 + c.cover + rest - 3000 - 2;
    EXPECT_EQ(EvaluateStyled(game.m_whitePieces, game.m_blackPieces, game.m_board, {'n', 'd', kWhite}),
              expected);
  }
}

TEST(Evaluation, OpeningIsZeroWithEveryOptionPair) {
  for (const char human : {kWhite, kBlack}) {
    const GameState game = GameOn(OpeningBoard(human), human);
    EXPECT_EQ(EvaluateMaterial(game.m_whitePieces, game.m_blackPieces), 0);
    for (const char a : {'a', 'n'})
      for (const char d : {'d', 'n'})
        EXPECT_EQ(EvaluateStyled(game.m_whitePieces, game.m_blackPieces, game.m_board, {a, d, human}), 0);
  }
}

}  // namespace
