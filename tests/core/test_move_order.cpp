// The order of a node's moves as two threads of one search see it: the cut-offs with many
// plies left are learnt by both, the others by the thread that met them.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ai/move_order.h"
#include "engine/game_state.h"

namespace {

using search_detail::kHistorySize;
using search_detail::kSharedHistoryRemaining;
using search_detail::MoveKey;
using search_detail::MoveOrder;
using search_detail::NodeOrder;
using search_detail::WorkerScratch;

constexpr int kLevel = 12;

struct Thread {
  explicit Thread(const fast::Generator& generator, std::int32_t* sharedHistory) {
    scratch.Prepare(kLevel);
    order.emplace(scratch, generator, nullptr, sharedHistory);
  }
  // The move this thread tries first at a node with `remaining` plies left.
  fast::Move First(const fast::Position& position, const fast::Generator& generator, int remaining) {
    fast::MoveList moves;
    generator.Generate(position, kWhite, moves);
    NodeOrder node = order->Start(moves, 0);
    order->Place(position, moves, 0, false, remaining, node);
    return moves.front();
  }
  WorkerScratch scratch;
  std::optional<MoveOrder> order;
};

TEST(MoveOrder, ThreadsShareTheCutOffsWithManyPliesLeftOnly) {
  GameState game;
  game.ResetGame(1);
  const fast::Position opening = fast::FromBoard(game.m_board);
  const fast::Generator generator(game.m_humanColour);
  fast::MoveList moves;
  generator.Generate(opening, kWhite, moves);
  ASSERT_GT(moves.size(), 2u);
  const fast::Move first = moves.front(), last = moves.back();

  const struct {
    int remaining;  // of the cut-off the first thread notes
    bool shared;    // the search has a history for all its threads
    bool seenByOther;
  } cases[] = {{kSharedHistoryRemaining, true, true},
               {kSharedHistoryRemaining + 4, true, true},
               {kSharedHistoryRemaining - 1, true, false},
               {2, true, false},
               {kSharedHistoryRemaining, false, false}};
  for (const auto& c : cases) {
    std::vector<std::int32_t> sharedHistory(kHistorySize, 0);
    std::int32_t* const shared = c.shared ? sharedHistory.data() : nullptr;
    Thread noting(generator, shared), other(generator, shared);
    ASSERT_EQ(MoveKey(other.First(opening, generator, 4)), MoveKey(first));
    noting.order->NoteCutoff(last, false, c.remaining);
    // The killers of those plies left are the noting thread's own: ask at other plies.
    const int asked = c.remaining + 1;
    EXPECT_EQ(MoveKey(noting.First(opening, generator, asked)), MoveKey(last)) << c.remaining;
    EXPECT_EQ(MoveKey(other.First(opening, generator, asked)), MoveKey(c.seenByOther ? last : first))
        << c.remaining << (c.shared ? " shared" : " own");
  }
}

}  // namespace
