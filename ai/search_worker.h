#pragma once
// One thread's part of a fast search: alpha-beta with a table of values, move ordering
// below the root and null windows after the first move, over the bitboard position.
// Threads meet at split points: a node whose first move has been searched may hand its
// other moves to idle threads, which search them with the best bound known so far.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "ai/fast_evaluation.h"
#include "ai/fast_search.h"
#include "ai/transposition_table.h"
#include "engine/fast_movegen.h"

namespace search_detail {

// Beyond every evaluation: the value of a node whose side has no move is -kInfinity.
constexpr int kInfinity = 100000000;

struct SplitPoint;

// What the threads of one search share.
struct SharedSearch {
  SharedSearch(const FastSearchSettings& settings, const std::atomic<bool>* stop);

  FastSearchSettings settings;
  fast::Generator generator;
  FastEvaluator evaluator;
  TranspositionTable::Lease table;
  const std::atomic<bool>* stop;
  // The first root move found to win: the moves after it no longer count.
  std::atomic<int> rootCut;

  std::mutex poolMutex;
  std::condition_variable poolWake;
  std::vector<SplitPoint*> open;  // split points with moves for helpers
  bool finished = false;
  std::atomic<int> idle{0};
};

// The root's own scoring of its later moves, kept in generation order.
struct RootJob {
  const std::vector<fast::Position>* children = nullptr;
  bool childBlack = false;
  std::vector<int> scores;   // the score of each move from the mover's side
  std::vector<int> lowers;   // the window's lower end that score was found with
  std::vector<bool> done;
  int finished = 0;
  std::function<void(int, int)> onDone;
  // The best score of the finished moves before `index`: a lower bound of what the
  // plain search has at that point, so a window starting there classifies the move.
  int BoundBefore(std::size_t index) const;
};

struct SplitPoint {
  SplitPoint* parent = nullptr;
  int rootMove = 0;
  fast::Position position;
  bool black = false;
  int remaining = 0;
  int beta = 0;
  const fast::MoveList* moves = nullptr;
  RootJob* root = nullptr;  // set for the split of the root's moves
  std::atomic<std::size_t> next{0};
  std::atomic<int> workers{0};
  std::atomic<bool> cutoff{false};
  std::mutex mutex;
  int alpha = 0;
  int best = -kInfinity;
  int bestIndex = -1;
};

class Worker {
 public:
  explicit Worker(SharedSearch& shared);

  int AlphaBeta(const fast::Position& position, bool black, int remaining, int alpha, int beta);
  // A root move's score from the mover's side, with the window (lower, 1000000).
  int ScoreRootMove(const fast::Position& child, bool childBlack, int lower);

  // Scores root move i into the root job of the split point.
  void ScoreRootAt(SplitPoint& split, std::size_t i);
  // Opens the split point to helpers, works at it and waits for them.
  void Split(SplitPoint& split);
  // Takes the split point's moves one by one until none is left.
  void WorkAt(SplitPoint& split);
  // The owner's wait for the helpers of its split point, helping below it meanwhile.
  void FinishSplit(SplitPoint& split);
  // A helper thread's life: join split points until the search is over.
  void IdleLoop();

  bool Aborted() const;
  std::uint64_t nodes() const { return m_nodes; }
  void setRootMove(int index) { m_rootMove = index; }

 private:
  int LeafParent(const fast::Position& position, bool black, int alpha, int beta);
  void Order(fast::MoveList& moves, std::uint16_t tableMove, bool black, int remaining);
  int SearchChild(const fast::Position& child, bool black, int remaining, int alpha, int beta, bool first);
  bool JoinOpen(bool ownDescendantsOnly, SplitPoint* mine);
  void NoteCutoff(const fast::Move& move, bool black, int remaining);

  SharedSearch& m_shared;
  const int m_sign;
  std::vector<fast::MoveList> m_moves;  // by plies left
  std::vector<std::vector<std::int32_t>> m_keys;
  std::vector<std::uint16_t> m_killers;  // two per plies left
  std::vector<std::int32_t> m_history;   // by side, from, to
  SplitPoint* m_split = nullptr;         // the split point this thread works for
  int m_rootMove = 0;
  std::uint64_t m_nodes = 0;
};

}  // namespace search_detail
