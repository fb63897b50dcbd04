#pragma once
// The standard numbering of the dark squares, 1 to 50: row by row from the top-left dark
// square, with white at the bottom (white's men start on 31 to 50 and move up). Our board
// is drawn in that orientation when the human plays white; when the human plays black it
// is the same board turned by half a turn.

#include <optional>

#include "engine/types.h"

constexpr int kFirstSquareNumber = 1;
constexpr int kLastSquareNumber = kDarkSquares;

// The square seen from the other side of the board.
constexpr Square TurnedHalf(const Square& square) {
  return {kBoardSize - 1 - square.row, kBoardSize - 1 - square.col};
}
Board TurnedHalf(const Board& board);
Path TurnedHalf(const Path& path);

// True when our board, as the game lays it out for this human, is in the standard orientation.
constexpr bool IsStandardOrientation(char humanColour) { return humanColour != kBlack; }

// The number of a dark square of our board, 1 to 50.
int SquareNumber(const Square& square, char humanColour);

// The dark square of our board with that number, or nothing outside 1 to 50.
std::optional<Square> SquareOfNumber(int number, char humanColour);
