#pragma once
// The order in which a search thread tries a node's moves: the table's move, then the
// killers of the node's plies left, then the others by how often they cut a search off
// (the history), a move that lets the opponent take first. Each thread keeps its own
// killers and its own history of the cut-offs near the leaves; the history of those with
// many plies left is one for all the threads of a parallel search (search_scratch.h).
//
// Why the order changes no result: below the root only the node's value V matters (see
// fast_search.h), and V is the best over all the moves whatever the order they are tried
// in; the order decides only how soon a cut-off comes, so how many nodes are visited.
// The order depends on what the thread has searched before, so with several threads it
// differs from run to run; the values do not.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ai/search_depths.h"
#include "ai/search_scratch.h"
#include "ai/transposition_table.h"
#include "engine/fast_movegen.h"

namespace search_detail {

// A move as the table and the killers keep it: its start and end squares, never 0.
inline std::uint16_t MoveKey(const fast::Move& move) {
  return static_cast<std::uint16_t>(move.from | move.to << 6 | 1 << 12);
}

// How far one node's moves are ordered: the moves before `placed` are in their places,
// the killers and the weighing are done once each, as the node reaches them.
struct NodeOrder {
  std::size_t placed = 0;
  bool killersPlaced = false;
  bool weighed = false;
  bool ordered = false;  // the weighing gave the moves keys to pick them by
};

class MoveOrder {
 public:
  // `table` is the one the children will be looked up in (nullptr without it);
  // `sharedHistory` the one the threads share (nullptr for a search on one thread).
  MoveOrder(WorkerScratch& scratch, const fast::Generator& generator, const TranspositionTable* table,
            std::int32_t* sharedHistory);

  // The table's move brought to the front of `moves`.
  NodeOrder Start(fast::MoveList& moves, std::uint16_t tableMove) const;
  // Brings the move to try next to `index` (the moves before it tried already).
  void Place(const fast::Position& position, fast::MoveList& moves, std::size_t index, bool black,
             int remaining, NodeOrder& order);
  // A move that cut a search off with `remaining` plies left.
  void NoteCutoff(const fast::Move& move, bool black, int remaining);

 private:
  bool Weigh(const fast::Position& position, const fast::MoveList& moves, std::size_t start, bool black,
             int remaining);
  std::size_t BringKillers(fast::MoveList& moves, std::size_t place, int remaining) const;
  void PickNext(fast::MoveList& moves, int remaining, std::size_t next);
  static bool BringTo(fast::MoveList& moves, std::size_t place, std::uint16_t key);

  const fast::Generator& m_generator;
  const TranspositionTable* const m_table;
  // By plies left, from the scratch.
  std::vector<std::vector<std::int32_t>>& m_keys;
  std::vector<std::uint16_t>& m_killers;  // two per plies left
  std::vector<std::int32_t>& m_history;
  std::int32_t* const m_sharedHistory;  // or nullptr
};

}  // namespace search_detail
