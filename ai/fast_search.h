#pragma once
// The computer's search made fast, with the same results as the plain negamax.
//
// Why the result stays the same. Let V be the depth-limited negamax value of a node:
// the evaluation at the leaves, the best negated child value elsewhere, and minus
// infinity for a node whose side has no move. The plain search, called on a node below
// the leaves' depth with a window (alpha, beta), returns exactly alpha when V <= alpha,
// exactly V when alpha < V < beta, and some value >= beta when V >= beta (by induction
// over the height of the node; a leaf returns its V whatever the window). So a parent
// discards a child that fails high whatever bound it returns, and takes the exact value
// of a child inside its window: only V matters below the root, and any search that
// finds the same V inside the window and the same side of a bound outside it gives the
// parent the same answer, whatever it visits and in which order. Move ordering, a
// table of values keyed by position, side and plies left (V depends on nothing else
// within one search), and searching in parallel all keep to that. So do searches of two
// and four plies less (and six, for some searches of a single root move), run first
// on the same table for its best moves: what they store is the same V of a position,
// side and plies left, as the level keeps its parity and so the sign; nor does it matter
// how many of them run, nor on how many threads (with a single root move, the first of
// them on one thread): they only fill the table. So do a helper's tests of a node's
// moves against a guessed bound: whatever the window, a search stores a true bound of V.
// So does searching once the paths that carry out the same move (a king's touch-downs
// along a line, or the same pieces taken in another order): a child met again can only
// score at most the alpha its first visit left, or come after a cut-off.
//
// At the root, the order and the window are observable: root move i is scored against
// the best score a_i of the moves before it, with beta = 1000000. Its score is
// discarded when -V <= a_i, is -V when a_i < -V < 1000000, and is exactly 1000000 when
// -V >= 1000000 at a level of 2 or more (the child, an inner node, fails low and
// returns its alpha of -1000000); at level 1 the child is a leaf and gives -V itself.
// The root stops at the first move whose score reaches 1000000. A search of move i
// with a lower bound than a_i (one known before the earlier moves were all done)
// classifies -V just as well, which lets later root moves start before earlier ones end;
// a move may also be searched again with a higher bound that is still at most a_i, or put
// off and started again later: only the last search, the one whose score is kept, counts.

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "ai/evaluation.h"
#include "engine/fast_board.h"

// The most threads a search runs on, whatever it is asked for.
constexpr int kMaxSearchThreads = 256;

struct SearchTechniques {
  bool moveOrdering = true;  // the table's move, killers and history first, below the root
  bool transpositionTable = true;
  // The table's memory in megabytes; 0: by the level and the memory free (table_size.h).
  int tableMegabytes = 0;
  // 0: one per processor the process may use (usable_processors.h), or one below level
  // 7, where more would not pay.
  int threads = 0;
  // From this level on (with the table and move ordering), searches of two and four
  // plies less run first for the table's best moves; below, they cost more nodes than
  // they save. With a single root move they start three levels sooner: the whole search
  // is then one principal line, which gains most from them.
  int shallowerFirstFrom = 10;
  // From this level on, a search of a single root move on several threads, without the
  // style terms, starts with one more of the shallower searches, of six plies less, on
  // one thread (fast_search.cpp says why); below, that costs about what it saves.
  int firstPassAloneFrom = 15;
};

struct FastSearchSettings {
  int level = 3;
  int searchSign = 1;
  EvaluationStyle style;
  SearchTechniques techniques;
  // Past this many nodes (0: no bound) the search ends as a stopped one does. A search with
  // a bound runs on one thread: helpers count in their own time, so with them the nodes at
  // which it ends, and so whether a level finishes, would change from run to run.
  std::uint64_t nodeBudget = 0;
};

// How far a search has come: the pass under way, counted from 0 (the searches of fewer
// plies run first, the last pass is the one at the full level), and how many of its root
// moves are scored.
struct SearchProgress {
  int pass = 0;
  int passes = 1;
  int done = 0;
  int total = 0;
  friend bool operator==(const SearchProgress&, const SearchProgress&) = default;
};
using ProgressCallback = std::function<void(const SearchProgress&)>;

struct RootScores {
  std::vector<int> values;  // the best score after each root move examined
  int best = -kWinScore;
  std::uint64_t nodes = 0;
  bool stopped = false;
};

// Scores the root moves, given as the positions they lead to in generation order, with
// `moverIsBlack` the colour of the side that plays them. `onProgress` is called after
// each root move scored in each pass, from whichever search thread finished it, one call
// at a time and never after this returns; the other threads wait for it, so it must be
// quick.
RootScores SearchRoot(const FastSearchSettings& settings, const std::vector<fast::Position>& children,
                      bool moverIsBlack, const std::atomic<bool>* stop, const ProgressCallback& onProgress);
