#pragma once
// Every move of the game, the human's, the computer's and the remote player's, is carried
// out by ExecuteMove: the piece travels step by step with a sound at each step, a man
// that ends on its far row is crowned, then the taken pieces leave one by one into the
// row of captured pieces, and the piece lists are rebuilt. The board ends as ApplyPath
// would leave it; this adds the order and pace in which the screen shows it.
// Before an opponent's move, AnimateLightMove pulses rings around its start square.

#include "engine/game_state.h"
#include "game/flow_seams.h"
#include "game/play_state.h"

class MoveAnimator {
 public:
  MoveAnimator(GameState& game, PlayState& play, const DisplayOptions& options, const FlowSeams& seams)
      : m_game(game), m_play(play), m_options(options), m_seams(seams) {}

  // Carries out the move at m_playIndex of m_selectedMoves for m_sideToMove, the piece
  // being m_movingPiece (which becomes the king's code on promotion).
  void ExecuteMove();

  // Nine frames of rings around the square, each kept at least 50 ms, with "PREPARE"
  // started at the beginning; the window shows the off-screen image again at the end.
  void AnimateLightMove(Square square);

 private:
  void MovePiece(const Path& path);
  void PromoteIfDue(Square last);
  void RemoveTaken(const Path& path);
  // A waiting sound, or the pause that keeps the pace when sounds are off.
  void SoundOrPause(std::string_view sound, int pauseMs);

  GameState& m_game;
  PlayState& m_play;
  const DisplayOptions& m_options;
  FlowSeams m_seams;
};
