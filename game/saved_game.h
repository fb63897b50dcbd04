#pragma once
// The saved-game file (.cvn): 17 text lines with CR LF ends, the last one without.
//   1-10  board rows 0 to 9, ten square codes each
//   11    the human's colour, "B" or "N"
//   12    the level
//   13    "a" or "n" (aggressivity)      14  "d" or "n" (defence)
//   15    the board skin, 0 to 9
//   16    the codes of the pieces the opponent has taken, in order
//   17    the codes of the pieces the human has taken (no line end)
// The file does not say whose turn it is: a loaded game goes on with the human to move.

#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "engine/types.h"

struct SavedGame {
  Board board;
  char humanColour = kWhite;
  int level = 3;
  char aggressivity = 'n';
  char defence = 'n';
  int skin = 3;
  std::string takenByOpponent;
  std::string takenByHuman;
};

// The file's bytes, exactly.
std::string WriteSavedGame(const SavedGame& game);

// Parses a file's bytes; accepts CR LF and bare LF line ends. On failure returns false
// and says in `error` what is wrong (with the line number), leaving `out` untouched.
// A skin outside 0 to 9 becomes 5; other codes than "B", "D", "N", "M" in the
// captured-piece rows are dropped.
bool ReadSavedGame(std::string_view text, SavedGame& out, std::string& error);

// Reads and parses the file at a path; an unreadable file is an error like a bad one.
bool ReadSavedGameFile(const std::string& path, SavedGame& out, std::string& error);

// Writes the file at a path; false when it could not be created or written.
bool WriteSavedGameFile(const std::string& path, const SavedGame& game);

// The saved-game fields of a game in progress (the skin belongs to the window).
SavedGame SavedGameOf(const GameState& game, int skin);

// Puts a loaded game in place: the position and lists, the colours, level and style,
// the captured rows; the human to move, no move played yet, legal moves listed.
// The game mode is kept.
void LoadSavedGame(GameState& game, const SavedGame& saved);
