#include "ai/move_order.h"

#include <algorithm>
#include <atomic>
#include <climits>

namespace search_detail {

namespace {

// Nodes with at least this many plies left look one move ahead to order their moves.
constexpr int kLookAheadRemaining = 3;

}  // namespace

MoveOrder::MoveOrder(WorkerScratch& scratch, const fast::Generator& generator,
                     const TranspositionTable* table, std::int32_t* sharedHistory)
    : m_generator(generator),
      m_table(table),
      m_keys(scratch.keys),
      m_killers(scratch.killers),
      m_history(scratch.history),
      m_sharedHistory(sharedHistory) {}

NodeOrder MoveOrder::Start(fast::MoveList& moves, std::uint16_t tableMove) const {
  NodeOrder order;
  order.placed = BringTo(moves, 0, tableMove) ? 1 : 0;
  return order;
}

// The table's move and the killers before the others are weighed: one of them often
// settles the node alone.
void MoveOrder::Place(const fast::Position& position, fast::MoveList& moves, std::size_t index, bool black,
                      int remaining, NodeOrder& order) {
  if (!order.killersPlaced && index == order.placed) {
    order.killersPlaced = true;
    order.placed += BringKillers(moves, order.placed, remaining);
  }
  if (!order.weighed && index == order.placed) {
    order.weighed = true;
    order.ordered = Weigh(position, moves, order.placed, black, remaining);
  }
  if (order.ordered) PickNext(moves, remaining, index);
}

// Keys for the moves from `start` on, those before being placed already (the table's
// move and the killers): by history, a move that lets the opponent take first. The moves
// are picked in that order one at a time (PickNext), as most nodes need only one.
bool MoveOrder::Weigh(const fast::Position& position, const fast::MoveList& moves, std::size_t start,
                      bool black, int remaining) {
  if (moves.size() < start + 2) return false;
  const char side = black ? kBlack : kWhite;
  const bool lookAhead = remaining >= kLookAheadRemaining && !moves.front().taken;
  std::vector<std::int32_t>& keys = m_keys[static_cast<std::size_t>(remaining)];
  keys.resize(moves.size());
  const std::size_t side0 = (black ? 1u : 0u) * fast::kBits * fast::kBits;
  const std::int32_t* history = &m_history[side0];
  std::int32_t* const shared = m_sharedHistory ? m_sharedHistory + side0 : nullptr;
  // The children's buckets are fetched while the moves are weighed: a node that gets this
  // far mostly searches several children, and each child's look into the table would
  // otherwise wait for memory by itself.
  const TranspositionTable* const table = remaining - 1 >= kTableRemaining ? m_table : nullptr;
  const int childKey = DepthKey(remaining - 1, !black);
  bool any = false;
  for (std::size_t i = start; i < moves.size(); ++i) {
    const fast::Move& move = moves[i];
    const std::size_t at = move.from * fast::kBits + move.to;
    std::int32_t order = history[at];
    if (shared) order += std::atomic_ref<std::int32_t>(shared[at]).load(std::memory_order_relaxed);
    // A move that lets the opponent take is tried first: such forcing moves decide most
    // positions one way or the other.
    if (lookAhead) {
      const fast::Position child = m_generator.Apply(position, move, side);
      if (table) table->Prefetch(child, childKey);
      if (m_generator.CanTake(child, OtherColour(side))) order += 1 << 29;
    }
    any = any || order != 0;
    keys[i] = order;
  }
  return any;
}

// Moves the move of `key`, when it is in the list from `place` on, to `place`; the
// others keep their order.
bool MoveOrder::BringTo(fast::MoveList& moves, std::size_t place, std::uint16_t key) {
  if (!key) return false;
  for (std::size_t i = place; i < moves.size(); ++i) {
    if (MoveKey(moves[i]) != key) continue;
    const fast::Move move = moves[i];
    for (std::size_t j = i; j > place; --j) moves[j] = moves[j - 1];
    moves[place] = move;
    return true;
  }
  return false;
}

// The killers of these plies left, when in the list from `place` on, to `place` on, the
// newest first, the others keeping their order; returns how many were placed.
std::size_t MoveOrder::BringKillers(fast::MoveList& moves, std::size_t place, int remaining) const {
  const std::uint16_t* killers = &m_killers[2 * static_cast<std::size_t>(remaining)];
  std::size_t found[2] = {moves.size(), moves.size()};
  for (std::size_t i = place; i < moves.size(); ++i) {
    const std::uint16_t key = MoveKey(moves[i]);
    if (key == killers[0]) found[0] = i;
    if (key == killers[1]) found[1] = i;
  }
  std::size_t placed = 0;
  for (int k = 0; k < 2; ++k) {
    const std::size_t at = found[k];
    if (at == moves.size()) continue;
    const fast::Move move = moves[at];
    for (std::size_t j = at; j > place + placed; --j) moves[j] = moves[j - 1];
    moves[place + placed] = move;
    // The second killer, if behind the first, moved one place back with the shift.
    if (k == 0 && found[1] != moves.size() && found[1] < at) ++found[1];
    ++placed;
  }
  return placed;
}

// Brings the best of the moves from `next` on to `next`; among equal keys the earliest.
void MoveOrder::PickNext(fast::MoveList& moves, int remaining, std::size_t next) {
  std::vector<std::int32_t>& keys = m_keys[static_cast<std::size_t>(remaining)];
  std::size_t best = next;
  for (std::size_t i = next + 1; i < moves.size(); ++i)
    if (keys[i] > keys[best]) best = i;
  if (best == next) return;
  // Shift rather than swap, so that the others keep their order.
  const fast::Move move = moves[best];
  const std::int32_t key = keys[best];
  for (std::size_t i = best; i > next; --i) {
    moves[i] = moves[i - 1];
    keys[i] = keys[i - 1];
  }
  moves[next] = move;
  keys[next] = key;
}

void MoveOrder::NoteCutoff(const fast::Move& move, bool black, int remaining) {
  std::uint16_t* killers = &m_killers[2 * static_cast<std::size_t>(remaining)];
  const std::uint16_t key = MoveKey(move);
  if (killers[0] != key) {
    killers[1] = killers[0];
    killers[0] = key;
  }
  const std::size_t at = ((black ? 1u : 0u) * fast::kBits + move.from) * fast::kBits + move.to;
  const std::int32_t weight = remaining * remaining;
  if (m_sharedHistory && remaining >= kSharedHistoryRemaining) {
    const std::atomic_ref<std::int32_t> shared(m_sharedHistory[at]);
    shared.store(std::min(shared.load(std::memory_order_relaxed) + weight, INT_MAX / 4),
                 std::memory_order_relaxed);
    return;
  }
  m_history[at] = std::min(m_history[at] + weight, INT_MAX / 4);
}

}  // namespace search_detail
