#pragma once
// PDN, the portable notation of draughts games: tag pairs, then the moves in standard
// notation with move numbers, ending with the result. International draughts results are
// "2-0" (white won), "0-2" (black won), "1-1" (a draw) and "*" (unfinished).
//
//   [Event "..."]
//   [GameType "20"]
//   [SetUp "1"]
//   [FEN "B:W31-48,50:B1-19,24"]      (only when the game did not start from the opening)
//
//   1... 19-23 2. 32-28 23x32 ... 2-0

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text_problem.h"
#include "game/standard_position.h"

struct PdnGame {
  // Every tag but FEN and SetUp, in file order, the values unquoted.
  std::vector<std::pair<std::string, std::string>> tags;
  StandardPosition start;   // the opening with white to move unless a FEN tag says otherwise
  std::vector<Path> moves;  // in the standard orientation, as StandardPosition plays them
  std::string result = "*";
};

// The result the rules give a position: the side to move has lost when it cannot move
// ("0-2" with white to move, "2-0" with black), and the game goes on otherwise ("*").
std::string ResultByRules(const StandardPosition& position);

// True for the opening position with white to move, which needs no FEN tag.
bool IsOpening(const StandardPosition& position);

// One game: its tags, SetUp and FEN when `start` is not the opening, an empty line, the
// numbered moves wrapped before 80 columns and the result. A capture is written by its
// start and end unless another legal move would match that too.
std::string WritePdn(const PdnGame& game);

// Reads the first game of a PDN text and checks every move against the rules. Comments
// ({...}, "%" lines, ";" to the end of a line), variations in parentheses, move strengths
// ("!", "?") and numeric annotations ("$1") are skipped. On failure returns false with the
// reason in `error`, in English or as its code. A Result tag other than the four results
// and a "{" comment that is never closed are errors, and so is a game of more than
// `maxMoves` moves (plies), which bounds the memory a reader of a large file takes for one
// game (a move takes hundreds of bytes).
bool ReadPdn(std::string_view text, PdnGame& out, std::string& error,
             std::size_t maxMoves = std::numeric_limits<std::size_t>::max());
bool ReadPdn(std::string_view text, PdnGame& out, TextError& error,
             std::size_t maxMoves = std::numeric_limits<std::size_t>::max());

// A PDN file may hold a whole collection of games; past this bound it is refused unread.
inline constexpr std::size_t kMaxPdnBytes = 16 * 1024 * 1024;

// Reads the first game of the file at a path. What is not a regular file of at most
// `maxBytes` is refused before it is read; the reason is in `error`.
bool ReadPdnFile(const std::string& path, PdnGame& out, std::string& error,
                 std::size_t maxBytes = kMaxPdnBytes);
