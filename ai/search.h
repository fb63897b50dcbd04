#pragma once
// The computer's choice of move: a depth-limited negamax search with alpha-beta
// pruning over the legal moves of both sides, `level` plies deep, the computer's own
// move being the first ply. No move ordering: the root moves are examined in
// generation order and a later one must score strictly more to replace the best.

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "ai/evaluation.h"
#include "engine/game_state.h"
#include "engine/movegen.h"

// How a caller watches and steers one search.
struct SearchControl {
  // When it becomes true the search ends as soon as it can; its result and root list are
  // then incomplete and must not be played.
  const std::atomic<bool>* stop = nullptr;
  // Called on the searching thread after each root move, with the moves done and in all.
  std::function<void(int done, int total)> onRootProgress;
};

struct SearchStats {
  std::uint64_t nodes = 0;
  bool stopped = false;
};

struct SearchSettings {
  int level = 3;       // depth in plies, at least 1
  int searchSign = 1;  // +1 when white is to move at the leaves
  EvaluationStyle style;
};

class Searcher {
 public:
  explicit Searcher(const SearchSettings& settings, const SearchControl& control = {});

  // The score of the node for its side to move. At depth 0 every root move examined
  // is appended to rootMoves() with `value` = the best score so far.
  int Search(int depth, int alpha, int beta, const Board& board, const PieceList& white,
             const PieceList& black, char lastMover);

  PathList& rootMoves() { return m_rootMoves; }
  std::uint64_t nodes() const { return m_nodes; }
  bool Stopped() const { return m_control.stop && m_control.stop->load(std::memory_order_relaxed); }

 private:
  SearchSettings m_settings;
  SearchControl m_control;
  MoveGenerator m_generator;
  // One pair of move lists per depth, reused from node to node.
  std::vector<PathList> m_moves;
  std::vector<PathList> m_scratch;
  PathList m_rootMoves;
  std::uint64_t m_nodes = 0;
};

// The computer's turn on a game: the computer's colour to move, m_legalMoves emptied
// and m_searchSign set from the human's colour and the level's parity, then the search
// from the game's position. m_legalMoves receives the root moves with their scores.
// Returns the best score; `stats` (when given) receives the nodes visited and whether the
// search was stopped.
int SearchComputerMove(GameState& game, const SearchControl& control = {}, SearchStats* stats = nullptr);

// The index of the first root move that reached the best score, or -1 when none did.
int FirstBestMove(const PathList& rootMoves, int best);
