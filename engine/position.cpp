#include "engine/position.h"

void RebuildPieceLists(const Board& board, PieceList& white, PieceList& black) {
  white.clear();
  black.clear();
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      switch (board.at(row, col)) {
        case kWhiteMan:
          white.push_back({kManTag, row, col});
          break;
        case kWhiteKing:
          white.push_back({kKingTag, row, col});
          break;
        case kBlackMan:
          black.push_back({kManTag, row, col});
          break;
        case kBlackKing:
          black.push_back({kKingTag, row, col});
          break;
        default:
          break;
      }
    }
  }
}

void ApplyPathToBoard(Board& board, const Path& path, char mover, char humanColour) {
  const Square from = path.squares.front();
  const Square to = path.squares.back();
  // Clear the start first: a sequence that ends where it began leaves the piece there.
  char code = board.at(from);
  board.at(from) = kEmpty;
  if (to.row == PromotionRow(mover, humanColour)) code = KingOf(mover);
  board.at(to) = code;
  for (const Square& s : path.taken) board.at(s) = kEmpty;
}

void ApplyPath(Board& board, const Path& path, char mover, char humanColour, PieceList& white,
               PieceList& black) {
  ApplyPathToBoard(board, path, mover, humanColour);
  RebuildPieceLists(board, white, black);
}

Board EmptyBoard() {
  Board board;
  for (int row = 0; row < kBoardSize; ++row)
    for (int col = 0; col < kBoardSize; ++col) board.at(row, col) = IsDark(row, col) ? kEmpty : kLight;
  return board;
}

Board OpeningBoard(char humanColour) {
  Board board = EmptyBoard();
  const char other = OtherColour(humanColour);
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      if (!IsDark(row, col)) continue;
      if (row >= 6)
        board.at(row, col) = humanColour;
      else if (row <= 3)
        board.at(row, col) = other;
    }
  }
  return board;
}
