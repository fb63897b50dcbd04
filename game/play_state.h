#pragma once
// The state that a move passes through on its way from the mouse to the board: the
// selected piece with its moves and target squares, the square under the pointer, and
// the move to carry out with the code of the piece that makes it. The mouse input
// fills it; the turn controller and the move animation read it.

#include <vector>

#include "engine/types.h"

struct DisplayOptions {
  bool m_soundOn = true;
  bool m_lightMoveOn = true;  // circles around the square the opponent's piece leaves
  bool m_rightHelpOn = true;  // the legal moves drawn while the right button is held
  // The standard numbers 1 to 50 in a corner of the dark squares.
  bool m_squareNumbersOn = false;
};

struct PlayState {
  bool m_pieceSelected = false;
  int m_selRow = 0;
  int m_selCol = 0;
  int m_hoverRow = 9;  // the square under the pointer at the last restore of the window
  int m_hoverCol = 0;
  PathList m_selectedMoves;  // the moves of the piece under the pointer or the selected one
  std::vector<Square> m_targetSquares;
  int m_playIndex = 0;  // the move to carry out, in m_selectedMoves
  char m_movingPiece = kWhiteMan;

  // No piece selected, the pointer taken to be on square (9, 0): a new game's state.
  void ResetSelection() {
    m_pieceSelected = false;
    m_hoverRow = 9;
    m_hoverCol = 0;
    m_selectedMoves.clear();
    m_targetSquares.clear();
  }
};
