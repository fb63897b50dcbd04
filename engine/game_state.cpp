#include "engine/game_state.h"

#include "engine/movegen.h"
#include "engine/position.h"

void GameState::ResetGame(int mode) {
  m_gameOver = false;
  m_gameMode = mode;
  m_sideToMove = kWhite;
  m_moveCount = 0;
  m_takenByHuman.clear();
  m_takenByOpponent.clear();
  m_board = OpeningBoard(m_humanColour);
  RebuildPieceLists(m_board, m_whitePieces, m_blackPieces);
  m_computerColour = OtherColour(m_humanColour);
  if (mode == 1) {
    m_searchSign = SearchSignFor(m_humanColour, m_level);
    m_opponentTurnPending = m_humanColour == kBlack;  // the computer plays white and opens
  }
  ComputeLegalMoves();
}

void GameState::ComputeLegalMoves() {
  m_legalMoves =
      MoveGenerator(m_humanColour).GenerateMoves(m_whitePieces, m_blackPieces, m_board, m_sideToMove);
}
