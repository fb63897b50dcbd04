#pragma once
// The state of one game, as the view owns it: the position, whose turn it is, who
// plays which colour, the computer's level and style, and the pieces taken so far.
// The window adds its own parts (drawing, selection, history) around it.

#include <string>

#include "engine/position.h"
#include "engine/types.h"

// +1 when the side to move at the search's leaves is white: the computer moves at the
// even depths, so that is human white with an odd level or human black with an even one.
constexpr int SearchSignFor(char humanColour, int level) {
  const bool odd = level % 2 != 0;
  return (humanColour == kWhite) == odd ? +1 : -1;
}

struct GameState {
  Board m_board = EmptyBoard();
  PieceList m_whitePieces;
  PieceList m_blackPieces;
  char m_sideToMove = kWhite;
  char m_humanColour = kWhite;
  char m_computerColour = kBlack;
  int m_gameMode = 1;  // 1 against the computer, 2 an internet game
  bool m_gameOver = false;
  int m_moveCount = 0;
  int m_level = 3;
  char m_aggressivity = 'n';
  char m_defence = 'n';
  int m_searchSign = 1;
  bool m_opponentTurnPending = false;
  PathList m_legalMoves;
  std::string m_takenByOpponent;
  std::string m_takenByHuman;

  // A new game in the opening position, white to move, with white's moves listed.
  // The window clears its own drawing, selection and history around this.
  void ResetGame(int mode);

  // Lists the legal moves of m_sideToMove into m_legalMoves.
  void ComputeLegalMoves();
};
