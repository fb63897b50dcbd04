#include "game/game_flow.h"

#include <utility>

#include "game/position_drawing.h"

GameFlow::GameFlow(GameState& game, const DisplayOptions& options, const FlowSeams& seams)
    : m_game(game),
      m_options(options),
      m_seams(seams),
      m_animator(game, m_play, options, seams),
      m_turns(game, m_play, options, seams, m_animator),
      m_mouse(game, m_play, options, m_history, m_record, seams) {
  m_turns.SetMoveListener(
      [this](const StandardPosition& before, const Path& move) { RecordMove(before, move); });
  RestartRecord();
}

void GameFlow::ResetGame(int mode) {
  AbandonTurn();
  m_seams.image.Discard();
  m_game.ResetGame(mode);
  m_play.ResetSelection();
  m_history.ClearHistory();
  RestartRecord();
}

void GameFlow::ReplaceRecord(const GameRecord& record) {
  m_record = record;
  RecordChanged();
}

void GameFlow::RestartRecord() {
  m_record.Reset(StandardPositionOf(m_game.m_board, m_game.m_humanColour, m_game.m_sideToMove));
  RecordChanged();
}

// A move the record cannot follow from its present position (a remote move out of turn,
// a position put on the board by other means) starts it again where the move was played.
// The record keeps the generated form of the move, without the score a search gave it.
void GameFlow::RecordMove(const StandardPosition& before, const Path& move) {
  if (m_record.present() != before) m_record.Reset(before);
  for (const Path& legal : before.LegalMoves())
    if (legal.squares == move.squares && legal.taken == move.taken) {
      m_record.Append(legal);
      break;
    }
  RecordChanged();
}

void GameFlow::RecordChanged() {
  if (m_recordListener) m_recordListener();
}

void GameFlow::AbandonTurn() {
  m_turns.CancelReply();
  m_deferred.clear();
  m_play.m_pieceSelected = false;
}

void GameFlow::DrawPosition() { ::DrawPosition(m_game, m_play, m_seams.image); }

GameFlow::Status GameFlow::RunTurn() {
  const Status status = m_turns.RunTurn();
  if (status == Status::Done) ReplayDeferredInput();
  return status;
}

void GameFlow::ResumeTurn(ComputerReply reply) {
  m_turns.ResumeTurn(std::move(reply));
  if (!m_turns.Busy()) ReplayDeferredInput();
}

void GameFlow::OnMouseMove(Point pixel, ViewSize view) {
  if (!Deferred({InputKind::Move, pixel, view})) m_mouse.OnMouseMove(pixel, view);
}

void GameFlow::OnLButtonDown(Point pixel, ViewSize view) {
  if (!Deferred({InputKind::LeftDown, pixel, view})) m_mouse.OnLButtonDown(pixel, view);
}

void GameFlow::OnRButtonDown() {
  if (!Deferred({InputKind::RightDown, {}, {}})) m_mouse.OnRButtonDown();
}

void GameFlow::OnRButtonUp() {
  if (!Deferred({InputKind::RightUp, {}, {}})) m_mouse.OnRButtonUp();
}

// Of a run of pointer moves only the last one matters: each wipes what the one before drew.
bool GameFlow::Deferred(const Input& input) {
  if (!TurnUnderWay()) return false;
  if (input.kind == InputKind::Move && !m_deferred.empty() && m_deferred.back().kind == InputKind::Move)
    m_deferred.back() = input;
  else
    m_deferred.push_back(input);
  return true;
}

void GameFlow::Handle(const Input& input) {
  switch (input.kind) {
    case InputKind::Move:
      OnMouseMove(input.pixel, input.view);
      break;
    case InputKind::LeftDown:
      OnLButtonDown(input.pixel, input.view);
      break;
    case InputKind::RightDown:
      OnRButtonDown();
      break;
    case InputKind::RightUp:
      OnRButtonUp();
      break;
  }
}

// A replayed click that enters a move makes the rest wait again for that move's turn.
void GameFlow::ReplayDeferredInput() {
  std::vector<Input> waiting = std::exchange(m_deferred, {});
  for (const Input& input : waiting) Handle(input);
}

// The take-back sound plays before the board changes on the screen, and the record
// changes with the board. A selection made in the position taken back would offer moves
// the restored position does not have, so it is dropped.
void GameFlow::OnGoBack() {
  if (m_game.m_gameMode != 1 || m_history.empty() || TurnUnderWay()) return;
  m_seams.image.Discard();
  const std::size_t recordLength = m_history.NewestRecordLength();
  m_history.RestoreNewest(m_game);
  m_play.m_pieceSelected = false;
  m_game.ComputeLegalMoves();
  m_takingBack = true;
  if (m_options.m_soundOn) m_seams.sound.Play(kSoundGoBack, true);
  m_takingBack = false;
  m_record.DropNewest(m_record.size() > recordLength ? m_record.size() - recordLength : 0);
  RecordChanged();
  m_seams.window.RequestRepaint();
  ReplayDeferredInput();
}
