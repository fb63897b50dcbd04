#pragma once
// FEN, the one-line position of draughts: the side to move, then each colour's pieces by
// square number, kings marked with K, runs of squares written as ranges:
//   "W:W31-50:B1-20"            the opening, white to move
//   "B:W18,24,K10:BK22,25"      white men on 18 and 24, a white king on 10, ...
//   "W:W31-50:B"                black has no piece left

#include <string>
#include <string_view>

#include "engine/text_problem.h"
#include "game/standard_position.h"

// Squares in ascending order, each colour's section always present (empty when the
// colour has no piece), runs of three or more men or kings as ranges.
std::string FormatFen(const StandardPosition& position);

// Reads a FEN: "W" or "B" to move, then ":" and a colour's section, once per colour, in
// either order; a colour without a section has no pieces. A section is a colour followed
// by comma-separated squares or ranges, each optionally preceded by K. The counts that
// servers add, ":H" (plies since the last capture or man's move) and ":F" (the number of
// the move), are read and left aside, as are blanks at the end. A final "." is allowed.
// On failure returns false with the reason in `error`, in English or as its code, and
// leaves `out` untouched.
bool ParseFen(std::string_view text, StandardPosition& out, std::string& error);
bool ParseFen(std::string_view text, StandardPosition& out, TextError& error);
