#pragma once
// One thread's part of a fast search: alpha-beta with a table of values, move ordering
// below the root and null windows after the first move, over the bitboard position.
// The root's moves shared out among the threads are in root_schedule.cpp, the search of
// a node in node_search.cpp, the order of its moves in move_order.*.
//
// All threads search the same tree and share the table of values. A thread
// about to search a move (other than a node's first) that another thread is searching
// puts it off until the node's other moves are done, by which time the table usually
// holds its value; so the threads spread over the tree without waiting for each other.
// When a thread does search a move another thread is on (a node's first move, or one
// put off and still busy), it gives that search up as soon as the other thread is done
// and searches the move again, which now mostly reads the table. At a principal node,
// before it joins another thread on the first move, a thread tests the later moves
// against the value a shallower search found for the node (Speculate). Each thread searches
// every node it keeps to completely, so whatever it returns is exact; a search whose
// result is no longer needed is abandoned and stores nothing.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "ai/fast_evaluation.h"
#include "ai/fast_search.h"
#include "ai/move_order.h"
#include "ai/search_scratch.h"
#include "ai/spin_lock.h"
#include "ai/transposition_table.h"
#include "engine/fast_movegen.h"

namespace search_detail {

// Beyond every evaluation: the value of a node whose side has no move is -kInfinity.
constexpr int kInfinity = 100000000;
// Beyond that again: what a search abandoned on the way returns to its caller.
constexpr int kAbandoned = 2 * kInfinity;
// No value known for a node.
constexpr int kNoGuess = 3 * kInfinity;

// The root moves and their scores, shared by the threads.
struct RootJob {
  RootJob(const std::vector<fast::Position>& children, bool childBlack, std::function<void(int, int)> onDone);

  // The best score of the finished moves before `index`: a lower bound of what the
  // plain search has at that point, so a window starting there classifies the move.
  int BoundBefore(std::size_t index) const;

  const std::vector<fast::Position>& children;
  const bool childBlack;
  SpinLock mutex;           // guards what follows; held for a few instructions at a time, onDone's too
  std::vector<int> scores;  // the score of each move from the mover's side
  std::vector<int> lowers;  // the window's lower end that score was found with
  std::unique_ptr<std::atomic<bool>[]> done;
  std::unique_ptr<std::atomic<int>[]> searchers;   // threads searching each move
  std::unique_ptr<std::atomic<bool>[]> widened;    // searched again with the whole window
  std::unique_ptr<std::atomic<bool>[]> postponed;  // to be tried again with a better bound
  int finished = 0;
  std::atomic<unsigned> raised{0};  // how often a finished move raised the bound of later ones
  std::function<void(int, int)> onDone;
};

// What the threads of one search share.
struct SharedSearch {
  SharedSearch(const FastSearchSettings& settings, int threads, const std::atomic<bool>* stop, RootJob& root,
               SearchScratch& scratch, std::shared_ptr<TranspositionTable> table);

  bool IsBusy(std::uint64_t key) const;
  void MarkBusy(std::uint64_t key);
  void Unmark(std::uint64_t key);
  // The word that holds the mark for `key`.
  std::atomic_ref<std::uint64_t> Mark(std::uint64_t key) const;
  // Finishes the search: helpers give up, and no root move is recorded from now on.
  void Finish();

  FastSearchSettings settings;
  int threads;
  fast::Generator generator;
  FastEvaluator evaluator;
  std::shared_ptr<TranspositionTable> table;  // none without the technique; kept over the passes
  const std::atomic<bool>* stop;              // the caller's, read by the first thread only
  std::atomic<bool> stopped{false};           // the caller's stop, passed on to the helpers
  RootJob& root;
  std::atomic<int> rootCut;  // the first root move found to win: later ones no longer count
  std::atomic<bool> finished{false};
  // Nodes being searched, by key: in the table's buckets, or without a table here.
  std::vector<std::uint64_t>& busy;
  std::int32_t* sharedHistory;  // nullptr on one thread
};

class Worker {
 public:
  // `scratch` is prepared here, on the thread that searches with it. The first thread
  // is the caller's.
  Worker(SharedSearch& shared, WorkerScratch& scratch, bool first);

  // Scores root moves as NextRootMove hands them out; returns when every root move that
  // counts is scored.
  void RootLoop();

 private:
  bool Aborted();
  bool Abandoned() const;
  bool StopAsked() const;
  bool BoundRose();
  std::size_t NextRootMove() const;
  void ScoreRootAt(std::size_t index);
  std::optional<int> ScoreRootMove(const fast::Position& child, bool childBlack, int& lower);
  int Watched(const fast::Position& child, bool black, int remaining, int alpha, int beta, bool first,
              std::uint64_t key);
  int AlphaBeta(const fast::Position& position, bool black, int remaining, int alpha, int beta);
  int SearchMoves(const fast::Position& position, bool black, int remaining, int alpha, int beta,
                  std::uint16_t tableMove, int& bestIndex, int guess);
  bool Speculate(const fast::Position& position, bool black, int remaining, const fast::MoveList& moves,
                 int bound);
  int LeafParent(const fast::Position& position, bool black, int alpha, int beta);
  int LeafParentNode(const fast::Position& position, bool black, int alpha, int beta);
  int SearchChild(const fast::Position& child, bool black, int remaining, int alpha, int beta, bool first);
  void Publish() { m_published.store(m_nodes, std::memory_order_relaxed); }

  SharedSearch& m_shared;
  const bool m_first;
  const int m_sign;
  // By plies left, from the scratch.
  std::vector<fast::MoveList>& m_moves;
  std::vector<std::vector<std::uint16_t>>& m_deferred;
  MoveOrder m_order;
  std::size_t m_rootMove = 0;
  std::uint64_t m_nodes = 0;
  std::atomic<std::uint64_t>& m_published;  // m_nodes, now and then
  std::uint64_t m_watched = 0;              // the busy key of a node another thread is on, searched here too
  bool m_watchedDone = false;               // that thread is done with it: give up this search of it
  int m_rootLower = 0;                      // the bound the root move is being searched against
  unsigned m_raisedSeen = 0;                // RootJob::raised when that bound was known
  bool m_rebound = false;                   // an earlier move has raised it: give up this search
  bool m_abandoned = false;                 // Abandoned was seen for the root move being scored
  unsigned m_polls = 0;                     // calls of Aborted, to read the shared state now and then
};

}  // namespace search_detail
