// The number of paths in the tree of legal moves from the opening, against the published
// counts of international draughts; the same with the board turned for a human playing black.

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/perft.h"

namespace {

constexpr std::uint64_t kOpeningCounts[] = {1, 9, 81, 658, 4265, 27117, 167140, 1049442};

TEST(Perft, OpeningMatchesThePublishedCountsInBothOrientations) {
  for (const char human : {kWhite, kBlack}) {
    const GameState game = GameOn(OpeningBoard(human), human);
    const PerftPosition root{game.m_board, game.m_whitePieces, game.m_blackPieces};
    for (int depth = 0; depth < static_cast<int>(std::size(kOpeningCounts)); ++depth)
      EXPECT_EQ(Perft(root, kWhite, human, depth), kOpeningCounts[depth])
          << "human " << human << " depth " << depth;
  }
}

}  // namespace
