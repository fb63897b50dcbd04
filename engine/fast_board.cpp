#include "engine/fast_board.h"

#include "engine/position.h"

namespace fast {

Position FromBoard(const Board& board) {
  Position position;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      if (!IsDark(row, col)) continue;
      const Bits bit = Bit(BitOf(row, col));
      const char code = board.at(row, col);
      if (code == kWhiteMan || code == kWhiteKing) position.white |= bit;
      if (code == kBlackMan || code == kBlackKing) position.black |= bit;
      if (code == kWhiteKing || code == kBlackKing) position.kings |= bit;
    }
  }
  return position;
}

Board ToBoard(const Position& position) {
  Board board = EmptyBoard();
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      if (!IsDark(row, col)) continue;
      const Bits bit = Bit(BitOf(row, col));
      const bool king = (position.kings & bit) != 0;
      if (position.white & bit) board.at(row, col) = king ? kWhiteKing : kWhiteMan;
      if (position.black & bit) board.at(row, col) = king ? kBlackKing : kBlackMan;
    }
  }
  return board;
}

}  // namespace fast
