#pragma once
// The layers of every repaint drawn into the off-screen image over the board picture:
// the hundred squares, the two rows of captured pieces and the selection frame. Since
// every square is drawn again each time, a frame disappears at the first repaint after
// its piece is deselected.

#include "engine/game_state.h"
#include "game/flow_seams.h"
#include "game/play_state.h"

void DrawPosition(const GameState& game, const PlayState& play, BoardImage& image);
