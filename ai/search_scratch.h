#pragma once
// The memory a search works in, kept from one search to the next.
//
// Made anew for every search, the threads' move lists, the busy marks and the move
// histories would take a fair share of a short parallel search: fresh pages fault in one
// by one, and memory handed back to the system after other threads touched it makes the
// system flush their address translations. Kept, each part of a search also finds its
// own lists in the caches of the thread that used them last.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/fast_movegen.h"

namespace search_detail {

// The entries of a move history: by side, from and to.
constexpr std::size_t kHistorySize = 2 * fast::kBits * fast::kBits;

// One thread's lists, by plies left, its move history and its count of nodes. On cache
// lines of its own: the count is written as the thread goes.
struct alignas(64) WorkerScratch {
  // Room for a search of `level` plies, the killers and the history cleared.
  void Prepare(int level);

  // The nodes searched so far, as last published by the thread: read when the search
  // returns, while a helper may still be at work.
  std::atomic<std::uint64_t> nodes{0};

  std::vector<fast::MoveList> moves;
  std::vector<std::vector<std::int32_t>> keys;
  std::vector<std::vector<std::uint16_t>> deferred;
  std::vector<std::uint16_t> killers;  // two per plies left
  // By side, from and to: how often a move has cut off a search, weighted by the plies
  // left; with several threads, of the cut-offs with fewer than kSharedHistoryRemaining
  // plies left only (SearchScratch::sharedHistory has the others).
  std::vector<std::int32_t> history;
};

struct SearchScratch {
  static constexpr std::size_t kBusySlots = std::size_t{1} << 15;

  // Lists for `threads` threads (each prepares its own), their counts cleared, and busy
  // marks when there are several (used by a search without a table of values).
  void Prepare(int threads);

  std::vector<std::unique_ptr<WorkerScratch>> workers;
  // Nodes being searched, by key, read and written through atomic references as the
  // table's are. Every mark is taken back by the thread that made it (or made over by
  // another thread, which takes its own back), so a search leaves them all clear for
  // the next.
  std::vector<std::uint64_t> busy;
  // The history of the cut-offs with at least kSharedHistoryRemaining plies left, for
  // all the threads of a parallel search, added to each thread's own as it weighs a
  // node's moves. Threads that each learn the order only from their own part of the tree
  // come to order the nodes they meet in common each in its own way, and search there
  // moves that a cut-off in the other thread's order makes needless. Those cut-offs are
  // few, so their writes to memory all threads read cost little; sharing every cut-off
  // would be such a write at most nodes. Read and written through relaxed atomic
  // references: an increment lost to another thread's only makes the order a little worse.
  std::vector<std::int32_t> sharedHistory;

  struct Release {
    void operator()(SearchScratch* scratch) const;
  };
  using Lease = std::unique_ptr<SearchScratch, Release>;
  // A scratch no other search is using, prepared for this one.
  static Lease ForSearch(int threads);
};

}  // namespace search_detail
