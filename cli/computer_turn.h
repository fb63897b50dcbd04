#pragma once
// The computer's turn for whichever side is to move in a standard position, exactly as
// the game plays it for a computer of that colour: the board laid out so that the other
// side is "the human" (turned by half a turn when the computer plays white), then the
// search at the side's level and style, and the first root move that reached the best
// score.

#include "ai/search.h"
#include "game/standard_position.h"

struct SideSettings {
  int level = 3;
  char aggressivity = 'n';
  char defence = 'n';
};

struct ComputerTurn {
  bool hasMove = false;
  Path move;      // in the standard orientation
  int score = 0;  // from the mover's point of view, on the scale of its evaluation
  SearchStats stats;
};

ComputerTurn SearchSideToMove(const StandardPosition& position, const SideSettings& settings,
                              const SearchControl& control = {});

// The value of a man on the evaluation's scale with these settings (1 or 3000).
int ManValue(const SideSettings& settings);
