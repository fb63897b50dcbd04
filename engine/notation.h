#pragma once
// The command-line tool's notation: a square as two digits, row then column ("65"),
// a path as its squares joined by "-", followed for a capture by "x" and the taken
// squares joined by ",": "52-34-16x43,25".

#include <string>
#include <string_view>

#include "engine/text_problem.h"
#include "engine/types.h"

std::string FormatSquare(const Square& square);
std::string FormatPath(const Path& path);

// Standard notation, the squares numbered 1 to 50 as in engine/square_numbers.h (so it
// depends on the human's colour, which decides how our board is turned).
//   "32-28"     a move
//   "28x19"     a capture, by its start and end
//   "28x19x23"  the Hub form of a capture: start, end, then every piece taken
//   "28x17x8"   the PDN form of a capture that start and end leave ambiguous: every
//               landing square in order
std::string FormatNumberedMove(const Path& path, char humanColour);
std::string FormatHubMove(const Path& path, char humanColour);
// The start and end, unless another legal move has them too and takes other pieces.
std::string FormatPdnMove(const Path& path, const PathList& legal, char humanColour);

// The legal move a text in the Hub or PDN form names. "-" and "x" are both accepted
// between squares. A capture given by start and end alone is found when every legal move
// with them takes the same pieces. Nothing, and a message in `error`, when the text is
// not a move, names no legal move or leaves the choice open: the reason in English, or
// as its code (NotSquares, AmbiguousMove or IllegalMove) with the text quoted.
const Path* FindHubMove(std::string_view text, const PathList& legal, char humanColour, std::string& error);
const Path* FindHubMove(std::string_view text, const PathList& legal, char humanColour, TextError& error);
const Path* FindPdnMove(std::string_view text, const PathList& legal, char humanColour, std::string& error);
const Path* FindPdnMove(std::string_view text, const PathList& legal, char humanColour, TextError& error);

// True when the two moves leave the same position: same start, end and pieces taken.
bool SameEffect(const Path& a, const Path& b);
