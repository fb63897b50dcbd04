#pragma once
// A position as the draughts world writes it down: the board in the standard
// orientation (white at the bottom, white's men moving toward row 0, so squares 1 to 50
// are numbered as in engine/square_numbers.h with a human playing white) and the side to
// move. FEN, PDN and the Hub protocol all speak of positions this way; a game maps its
// own board to and from it through the human's colour.

#include "engine/game_state.h"
#include "engine/position.h"
#include "engine/types.h"

struct StandardPosition {
  Board board = OpeningBoard(kWhite);
  char sideToMove = kWhite;

  // The legal moves of the side to move, in the order the game generates them for a
  // human playing white.
  PathList LegalMoves() const;
  // Carries out a move of the side to move, then gives the turn to the other side.
  void Play(const Path& path);

  friend bool operator==(const StandardPosition&, const StandardPosition&) = default;
};

// A game's board seen in the standard orientation, and back.
StandardPosition StandardPositionOf(const Board& board, char humanColour, char sideToMove);
Board BoardFor(const StandardPosition& position, char humanColour);

// Puts the position in place as a loaded game: the side to move is the human, level 3,
// both style options off, nothing taken yet; the game mode is kept.
void LoadStandardPosition(GameState& game, const StandardPosition& position);
// Puts the position on the board of a game whose colours are set, with its side to move.
void PlaceStandardPosition(GameState& game, const StandardPosition& position);
