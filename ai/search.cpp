#include "ai/search.h"

#include "engine/position.h"

Searcher::Searcher(const SearchSettings& settings, const SearchControl& control)
    : m_settings(settings),
      m_control(control),
      m_generator(settings.style.humanColour),
      m_moves(static_cast<std::size_t>(std::max(settings.level, 1))),
      m_scratch(m_moves.size()) {}

int Searcher::Search(int depth, int alpha, int beta, const Board& board, const PieceList& white,
                     const PieceList& black, char lastMover) {
  ++m_nodes;
  if (Stopped()) return alpha;
  if (depth == m_settings.level)
    return m_settings.searchSign * Evaluate(white, black, board, m_settings.style);

  const char side = lastMover == kBlack ? kWhite : kBlack;
  PathList& moves = m_moves[static_cast<std::size_t>(depth)];
  m_generator.GenerateMoves(white, black, board, side, moves, m_scratch[static_cast<std::size_t>(depth)]);

  PieceList childWhite, childBlack;
  for (std::size_t i = 0; i < moves.size() && alpha < beta; ++i) {
    Board child = board;
    ApplyPath(child, moves[i], side, m_settings.style.humanColour, childWhite, childBlack);
    const int score = -Search(depth + 1, -beta, -alpha, child, childWhite, childBlack, side);
    if (score > alpha) alpha = score;
    if (depth == 0) {
      m_rootMoves.push_back(moves[i]);
      m_rootMoves.back().value = alpha;
      if (m_control.onRootProgress)
        m_control.onRootProgress(static_cast<int>(i + 1), static_cast<int>(moves.size()));
    }
  }
  return alpha;
}

int SearchComputerMove(GameState& game, const SearchControl& control, SearchStats* stats) {
  game.m_sideToMove = game.m_computerColour;
  game.m_legalMoves.clear();
  game.m_searchSign = SearchSignFor(game.m_humanColour, game.m_level);
  Searcher searcher(
      {game.m_level, game.m_searchSign, {game.m_aggressivity, game.m_defence, game.m_humanColour}}, control);
  const int best = searcher.Search(0, -kWinScore, kWinScore, game.m_board, game.m_whitePieces,
                                   game.m_blackPieces, game.m_humanColour);
  game.m_legalMoves = std::move(searcher.rootMoves());
  if (stats) *stats = {searcher.nodes(), searcher.Stopped()};
  return best;
}

int FirstBestMove(const PathList& rootMoves, int best) {
  for (std::size_t i = 0; i < rootMoves.size(); ++i)
    if (rootMoves[i].value == best) return static_cast<int>(i);
  return -1;
}
