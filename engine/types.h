#pragma once
// The position and move records of the game: a 10 x 10 board of one-character
// square codes, the piece lists that mirror it, and the paths that describe moves.
// All of them are plain values of fixed size, so the search can copy them freely
// without touching the heap.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/fixed_list.h"

// Square codes.
constexpr char kLight = '_';
constexpr char kEmpty = 'X';
constexpr char kWhiteMan = 'B';
constexpr char kWhiteKing = 'D';
constexpr char kBlackMan = 'N';
constexpr char kBlackKing = 'M';

// Colours are the men's codes; piece tags name men and kings in a piece list.
constexpr char kWhite = kWhiteMan;
constexpr char kBlack = kBlackMan;
constexpr char kManTag = 'p';
constexpr char kKingTag = 'd';

constexpr int kBoardSize = 10;
constexpr int kBoardBytes = kBoardSize * kBoardSize;
constexpr int kDarkSquares = kBoardBytes / 2;

// A jumped piece always stands off the edge (the square behind it must exist), and
// no piece is jumped twice, so one sequence takes at most the 32 inner dark squares.
constexpr int kMaxTaken = 32;
constexpr int kMaxPathSquares = kMaxTaken + 1;

constexpr char OtherColour(char colour) { return colour == kBlack ? kWhite : kBlack; }
constexpr char KingOf(char colour) { return colour == kBlack ? kBlackKing : kWhiteKing; }
constexpr bool IsDark(int row, int col) { return (row + col) % 2 == 1; }
constexpr bool IsInside(int row, int col) {
  return row >= 0 && row < kBoardSize && col >= 0 && col < kBoardSize;
}

struct Square {
  std::int32_t row = 0;
  std::int32_t col = 0;
  friend bool operator==(const Square&, const Square&) = default;
};

struct Cell {
  char tag = kLight;
  std::int32_t row = 0;
  std::int32_t col = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// One move of one piece: the start square, every landing square in order, and the
// squares of the pieces jumped in the order they were jumped. While moves are made,
// value counts the pieces taken; the search overwrites it at the root with a score.
struct Path {
  std::int32_t value = 0;
  FixedList<Square, kMaxPathSquares> squares;
  FixedList<Square, kMaxTaken> taken;
  friend bool operator==(const Path&, const Path&) = default;
};

using PathList = std::vector<Path>;
using PieceList = FixedList<Cell, kDarkSquares>;

// Row-major: square (row, col) is byte row * 10 + col.
struct Board {
  std::array<char, kBoardBytes> cells{};

  char at(int row, int col) const { return cells[static_cast<std::size_t>(row * kBoardSize + col)]; }
  char& at(int row, int col) { return cells[static_cast<std::size_t>(row * kBoardSize + col)]; }
  char at(Square s) const { return at(s.row, s.col); }
  char& at(Square s) { return at(s.row, s.col); }
  friend bool operator==(const Board&, const Board&) = default;
};
static_assert(sizeof(Board) == kBoardBytes);
