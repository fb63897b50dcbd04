#pragma once
// The human plays with the left button: a click on a piece of the side to move selects
// it, a click on one of its final squares enters the move (a capture sequence by the
// square where it ends). The pointer frames in red what can be clicked; while the right
// button is held, the legal moves are drawn over the board. None of this carries a move
// out: an accepted move is marked due and a repaint is asked for, and the turn step
// does the rest.
//
// Points arrive in window pixels with the view's size, and are mapped onto the logical
// 800 x 520 surface that is stretched over the whole view.

#include "engine/game_state.h"
#include "game/flow_seams.h"
#include "game/game_record.h"
#include "game/play_state.h"
#include "game/undo_history.h"

struct ViewSize {
  int width = 0;
  int height = 0;
};

// The logical point under a window pixel, by integer division. An empty view maps
// every pixel outside the surface.
Point LogicalPoint(Point pixel, ViewSize view);

// The board square under a window pixel, or (10, 10) off the board.
Square SquareFromPoint(Point pixel, ViewSize view);

class MouseInput {
 public:
  MouseInput(GameState& game, PlayState& play, const DisplayOptions& options, UndoHistory& history,
             const GameRecord& record, const FlowSeams& seams)
      : m_game(game),
        m_play(play),
        m_options(options),
        m_history(history),
        m_record(record),
        m_seams(seams) {}

  void OnMouseMove(Point pixel, ViewSize view);
  void OnLButtonDown(Point pixel, ViewSize view);
  void OnRButtonDown();
  void OnRButtonUp();

 private:
  // An internet game in which the remote player is to move: the board ignores the mouse.
  bool RemoteToMove() const;
  bool HoldsPieceToMove(Square s) const;
  PathList MovesFrom(Square s) const;
  void SelectPiece(Square s);
  void EnterMove(Square target);

  GameState& m_game;
  PlayState& m_play;
  const DisplayOptions& m_options;
  UndoHistory& m_history;
  const GameRecord& m_record;
  FlowSeams m_seams;
};
