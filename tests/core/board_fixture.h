#pragma once
// Small positions for the rules tests: an empty board with a few pieces put on it,
// or ten rows written out as in a saved game.

#include <initializer_list>
#include <string_view>

#include "engine/game_state.h"
#include "engine/position.h"

struct Placed {
  int row;
  int col;
  char code;
};

inline Board BoardWith(std::initializer_list<Placed> pieces) {
  Board board = EmptyBoard();
  for (const Placed& p : pieces) board.at(p.row, p.col) = p.code;
  return board;
}

inline Board BoardFromRows(std::initializer_list<std::string_view> rows) {
  Board board;
  int row = 0;
  for (std::string_view line : rows) {
    for (int col = 0; col < kBoardSize; ++col) board.at(row, col) = line[static_cast<std::size_t>(col)];
    ++row;
  }
  return board;
}

// A game on the given board with its lists rebuilt.
inline GameState GameOn(const Board& board, char humanColour = kWhite, char sideToMove = kWhite) {
  GameState game;
  game.m_board = board;
  game.m_humanColour = humanColour;
  game.m_computerColour = OtherColour(humanColour);
  game.m_sideToMove = sideToMove;
  RebuildPieceLists(game.m_board, game.m_whitePieces, game.m_blackPieces);
  return game;
}

inline Path MakePath(std::initializer_list<Square> squares, std::initializer_list<Square> taken = {}) {
  Path path;
  for (const Square& s : squares) path.squares.push_back(s);
  for (const Square& s : taken) path.taken.push_back(s);
  path.value = static_cast<int>(path.taken.size());
  return path;
}
