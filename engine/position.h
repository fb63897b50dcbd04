#pragma once
// Carrying a move out on a board, and the piece lists that mirror a board.

#include "engine/types.h"

// True when no entry of the list has that row and column.
template <typename Squares>
bool SquareNotIn(const Squares& list, int row, int col) {
  for (const Square& s : list)
    if (s.row == row && s.col == col) return false;
  return true;
}

// Empties both lists and refills them from the board in row-major order:
// "B"/"D" go to white as man/king, "N"/"M" to black.
void RebuildPieceLists(const Board& board, PieceList& white, PieceList& black);

// The board part of a move: the piece leaves its start square, is written on its last
// square (crowned when that square is on the mover's promotion row: row 0 for the
// human's colour, row 9 for the other), and the taken pieces leave only at the end.
void ApplyPathToBoard(Board& board, const Path& path, char mover, char humanColour);

// The whole move: the board part, then both piece lists rebuilt from the board.
void ApplyPath(Board& board, const Path& path, char mover, char humanColour, PieceList& white,
               PieceList& black);

// The row on which the men of a colour are crowned.
constexpr int PromotionRow(char colour, char humanColour) {
  return colour == humanColour ? 0 : kBoardSize - 1;
}

// A board with "_" on the light squares and "X" on the dark ones.
Board EmptyBoard();

// The opening layout: the human's men on rows 6 to 9, the other colour's on rows 0 to 3.
Board OpeningBoard(char humanColour);
