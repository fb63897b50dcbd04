#pragma once
// The game in play exchanged with other draughts programs: its record as a PDN game
// with the players' names and the result, and a game set up from a PDN game or a FEN
// position, which the person goes on playing against the computer.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/game_state.h"
#include "game/game_record.h"
#include "game/pdn.h"
#include "game/saved_game.h"

// The name written for a player whose name the game does not know.
inline constexpr const char* kUnknownPlayer = "?";

// "2-0" or "0-2" once the side to move has no move left (it has lost), otherwise "*".
std::string RecordResult(const GameRecord& record);

// The whole record with the standard tags. The person, on the human's colour, is
// `personName` (kUnknownPlayer when empty); the other side is the computer at the
// game's level, or, in an internet game, the other player, whose name is not known.
// Given a `remoteName`, the game is one over the network against that side (empty: its
// name is not known), whatever the game's mode: a game against another program is left
// on the board, in mode 1, once it is over.
PdnGame RecordAsPdn(const GameRecord& record, const GameState& game, const std::string& personName,
                    const std::optional<std::string>& remoteName = std::nullopt);

// The record of a PDN game's first `ply` moves (all of them when there are fewer).
GameRecord RecordUpTo(const PdnGame& game, std::size_t ply);

// A game set up at a position: the person takes the side to move, the computer the
// other; the level, the style and the skin are those in use; nothing taken yet.
SavedGame SetUpAt(const StandardPosition& position, const GameState& current, int skin);
