#pragma once
// The take-back history of a game against the computer: a stack of snapshots, one pushed
// when the human's move is accepted, before it and the computer's reply are carried out.
// So one take-back removes the human's last move and the reply to it.
//
// A snapshot holds the board, the rows of captured pieces and both piece lists; nothing
// else. Whose turn it is, the move count, the end of the game, the options and the
// selection are left as they are, and the legal moves are listed again after a take-back.
//
// Beside each snapshot the history keeps how many moves the game's record held when it
// was taken, so that a take-back drops from the record exactly the moves it undoes.

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/types.h"

struct CUndoRecord {
  Board m_board;
  std::string m_takenByOpponent;
  std::string m_takenByHuman;
  PieceList m_whitePieces;
  PieceList m_blackPieces;
};

class UndoHistory {
 public:
  // Pushes a snapshot of the game's position, taken when its record held `recordLength` moves.
  void RecordUndo(const GameState& game, std::size_t recordLength);
  // Puts the newest snapshot back into the game and drops it; false when there is none.
  bool RestoreNewest(GameState& game);
  void ClearHistory() {
    m_history.clear();
    m_recordLengths.clear();
  }
  // The record's length at the newest snapshot; 0 when there is none.
  std::size_t NewestRecordLength() const { return m_recordLengths.empty() ? 0 : m_recordLengths.back(); }

  bool empty() const { return m_history.empty(); }
  std::size_t size() const { return m_history.size(); }

 private:
  std::vector<CUndoRecord> m_history;  // oldest first
  std::vector<std::size_t> m_recordLengths;
};
