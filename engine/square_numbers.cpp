#include "engine/square_numbers.h"

namespace {

constexpr int kSquaresPerRow = kBoardSize / 2;

Square Oriented(const Square& square, char humanColour) {
  return IsStandardOrientation(humanColour) ? square : TurnedHalf(square);
}

}  // namespace

Board TurnedHalf(const Board& board) {
  Board turned;
  for (int row = 0; row < kBoardSize; ++row)
    for (int col = 0; col < kBoardSize; ++col) turned.at(TurnedHalf(Square{row, col})) = board.at(row, col);
  return turned;
}

Path TurnedHalf(const Path& path) {
  Path turned;
  turned.value = path.value;
  for (const Square& s : path.squares) turned.squares.push_back(TurnedHalf(s));
  for (const Square& s : path.taken) turned.taken.push_back(TurnedHalf(s));
  return turned;
}

int SquareNumber(const Square& square, char humanColour) {
  const Square s = Oriented(square, humanColour);
  return s.row * kSquaresPerRow + s.col / 2 + 1;
}

std::optional<Square> SquareOfNumber(int number, char humanColour) {
  if (number < kFirstSquareNumber || number > kLastSquareNumber) return std::nullopt;
  const int index = number - 1;
  const int row = index / kSquaresPerRow;
  // Even rows start with a light square, so their dark squares are the odd columns.
  const int col = 2 * (index % kSquaresPerRow) + (row % 2 == 0 ? 1 : 0);
  return Oriented(Square{row, col}, humanColour);
}
