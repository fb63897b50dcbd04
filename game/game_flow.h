#pragma once
// The game as the window drives it: the turn step after each repaint, the mouse, the
// take-back command and a new game, on one GameState and through the seams. The window
// translates its events into these calls and implements the seams; it holds nothing of
// the game's flow itself.
//
// While a turn is under way (a move entered and not yet carried out, or being carried
// out, the computer searching on a worker thread, a take-back waiting for its sound) the
// mouse input waits and is handled, in order, as soon as the turn is done: a move entered
// is played as it was entered, and a pointer passing over another piece cannot change it.
//
// The flow keeps the game's record from the same events as the take-back history: every
// move carried out is appended, a take-back drops the moves it undoes, a new game starts
// the record again from the opening, and a game put in place from outside starts it from
// its position (RestartRecord, ReplaceRecord).

#include <functional>
#include <vector>

#include "engine/game_state.h"
#include "game/flow_seams.h"
#include "game/game_record.h"
#include "game/mouse_input.h"
#include "game/move_animation.h"
#include "game/play_state.h"
#include "game/turn_controller.h"
#include "game/undo_history.h"

class GameFlow {
 public:
  using Status = TurnController::Status;

  GameFlow(GameState& game, const DisplayOptions& options, const FlowSeams& seams);
  GameFlow(const GameFlow&) = delete;
  GameFlow& operator=(const GameFlow&) = delete;

  void SetTexts(const EndOfGameTexts& texts) { m_turns.SetTexts(texts); }
  void SetRemote(RemotePlayer* remote) { m_turns.SetRemote(remote); }

  // A new game in mode 1 (against the computer) or 2 (internet): the image rebuilt at the
  // next repaint, the selection and the history cleared, a pending search forgotten.
  void ResetGame(int mode);
  // Forgets the turn under way and the selection, for a game replaced by a loaded one.
  void AbandonTurn();

  // The squares, the captured rows and the selection frame into the off-screen image.
  void DrawPosition();
  // The turn step; see TurnController.
  Status RunTurn();
  ReplyRequest PendingReply() const { return m_turns.PendingReply(); }
  void ResumeTurn(ComputerReply reply);
  bool Busy() const { return m_turns.Busy(); }

  void OnMouseMove(Point pixel, ViewSize view);
  void OnLButtonDown(Point pixel, ViewSize view);
  void OnRButtonDown();
  void OnRButtonUp();

  // Takes the human's last move and the computer's reply back (a game against the
  // computer only), with the take-back sound played to its end.
  void OnGoBack();
  // Whether the take-back command is enabled: not with an empty history, nor while a turn
  // is under way.
  bool OnUpdateGoBack() const { return !m_history.empty() && !TurnUnderWay(); }
  void ClearHistory() { m_history.ClearHistory(); }

  const PlayState& play() const { return m_play; }
  const UndoHistory& history() const { return m_history; }
  // The moves of the game from the position it started from.
  const GameRecord& record() const { return m_record; }
  // A game replaced by a loaded or set-up one starts its record from here.
  void ReplaceRecord(const GameRecord& record);
  // The record starts again from the game's present position, with its side to move.
  void RestartRecord();
  // Called after every change of the record.
  void SetRecordListener(std::function<void()> listener) { m_recordListener = std::move(listener); }
  const TurnController& turns() const { return m_turns; }

 private:
  enum class InputKind { Move, LeftDown, RightDown, RightUp };
  struct Input {
    InputKind kind;
    Point pixel;
    ViewSize view;
  };

  // A take-back waits for its sound: input meanwhile is for the position it shows next.
  bool TurnUnderWay() const { return m_turns.Busy() || m_game.m_opponentTurnPending || m_takingBack; }
  // Keeps the input for later when a turn is under way; true when it did.
  bool Deferred(const Input& input);
  void Handle(const Input& input);
  void ReplayDeferredInput();
  void RecordMove(const StandardPosition& before, const Path& move);
  void RecordChanged();

  GameState& m_game;
  const DisplayOptions& m_options;
  FlowSeams m_seams;
  PlayState m_play;
  UndoHistory m_history;
  GameRecord m_record;
  MoveAnimator m_animator;
  TurnController m_turns;
  MouseInput m_mouse;
  std::vector<Input> m_deferred;
  bool m_takingBack = false;
  std::function<void()> m_recordListener;
};
