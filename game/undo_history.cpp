#include "game/undo_history.h"

#include <utility>

void UndoHistory::RecordUndo(const GameState& game, std::size_t recordLength) {
  m_history.push_back(
      {game.m_board, game.m_takenByOpponent, game.m_takenByHuman, game.m_whitePieces, game.m_blackPieces});
  m_recordLengths.push_back(recordLength);
}

bool UndoHistory::RestoreNewest(GameState& game) {
  if (m_history.empty()) return false;
  CUndoRecord& record = m_history.back();
  game.m_board = record.m_board;
  game.m_takenByOpponent = std::move(record.m_takenByOpponent);
  game.m_takenByHuman = std::move(record.m_takenByHuman);
  game.m_whitePieces = record.m_whitePieces;
  game.m_blackPieces = record.m_blackPieces;
  m_history.pop_back();
  m_recordLengths.pop_back();
  return true;
}
