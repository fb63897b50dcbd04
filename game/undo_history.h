#pragma once
// The take-back history of a game against the computer: a stack of snapshots, one pushed
// when the human's move is accepted, before it and the computer's reply are carried out.
// So one take-back removes the human's last move and the reply to it.
//
// A snapshot holds the board, the rows of captured pieces and both piece lists; nothing
// else. Whose turn it is, the move count, the end of the game, the options and the
// selection are left as they are, and the legal moves are listed again after a take-back.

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
  // Pushes a snapshot of the game's position.
  void RecordUndo(const GameState& game);
  // Puts the newest snapshot back into the game and drops it; false when there is none.
  bool RestoreNewest(GameState& game);
  void ClearHistory() { m_history.clear(); }

  bool empty() const { return m_history.empty(); }
  std::size_t size() const { return m_history.size(); }

 private:
  std::vector<CUndoRecord> m_history;  // oldest first
};
