#pragma once
// How corvane-cli prints a game, the same for a game it plays and for a PDN game it
// reads: one line per move in standard notation with its move number ("1. 32-28",
// "1... 19-23"), then "result R" and "fen" with the final position.

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "game/game_record.h"
#include "game/standard_position.h"

class MoveLines {
 public:
  explicit MoveLines(const StandardPosition& start) : m_record(start) {}

  // The line of a legal move of the side to move; the move is then played.
  std::string Play(const Path& move);
  const StandardPosition& position() const { return m_record.present(); }

 private:
  GameRecord m_record;
};

// "result R" and "fen ..." on standard output, or on `out`.
void PrintGameEnd(const std::string& result, const StandardPosition& final, std::ostream& out = std::cout);
