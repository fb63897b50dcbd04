#include "net/ui/dxp_remote_player.h"

#include <utility>

#include "engine/square_numbers.h"
#include "net/dxp_session.h"
#include "net/ui/chat_log_dlg.h"

CDxpRemotePlayer::CDxpRemotePlayer(const GameState& board, DxpSession& session, CChatLogDlg& log, Calls calls)
    : m_board(board), m_session(session), m_log(log), m_calls(std::move(calls)) {}

void CDxpRemotePlayer::Began(const StandardPosition& start) {
  m_shown = start;
  m_ourTurn.start();
}

void CDxpRemotePlayer::MoveArrived(const Path& move, const StandardPosition& after) {
  m_waiting = move;
  m_afterWaiting = after;
  if (m_calls.requestTurnStep) m_calls.requestTurnStep();
}

void CDxpRemotePlayer::Ended(RemoteEnd end, const QString& line) {
  m_end = end;
  m_endLine = line;
  if (m_calls.requestTurnStep) m_calls.requestTurnStep();
}

Path CDxpRemotePlayer::ForBoard(const Path& standardMove) const {
  return IsStandardOrientation(m_board.m_humanColour) ? standardMove : TurnedHalf(standardMove);
}

// Checked at every turn step of the game: a board that was replaced is seen before any
// move is played on it.
bool CDxpRemotePlayer::BoardShowsGame() {
  if (m_replaced || m_over) return false;
  if (StandardPositionOf(m_board.m_board, m_board.m_humanColour, m_board.m_sideToMove) == m_shown)
    return true;
  m_replaced = true;
  m_waiting.reset();
  m_end.reset();
  if (m_calls.boardReplaced) m_calls.boardReplaced();
  return false;
}

std::optional<Path> CDxpRemotePlayer::TakeArrivedMove() {
  if (!BoardShowsGame() || !m_waiting) return std::nullopt;
  m_shown = m_afterWaiting;
  m_ourTurn.start();
  return ForBoard(*std::exchange(m_waiting, std::nullopt));
}

// The move was one of the board's legal moves, in the position the session holds too.
bool CDxpRemotePlayer::SendMove(const Path& move) {
  if (!m_connected) return false;
  const Path standard = ForBoard(move);  // half a turn is its own inverse
  const std::size_t played = m_session.game().moves.size();
  if (m_session.OurTurn()) m_session.PlayOurMove(standard, static_cast<int>(m_ourTurn.elapsed() / 1000));
  if (m_session.game().moves.size() > played) m_shown = m_session.game().position;
  return true;
}

void CDxpRemotePlayer::AppendToChatLog(const std::string& text) {
  m_log.Append(QString::fromStdString(text), LogView::Beginning);
}

std::optional<RemoteEnd> CDxpRemotePlayer::TakeEnd() {
  if (!m_end || m_waiting) return std::nullopt;
  if (!m_endLine.isEmpty()) m_log.Append(m_endLine, LogView::Beginning);
  const std::optional<RemoteEnd> end = std::exchange(m_end, std::nullopt);
  m_over = true;
  if (m_calls.endTaken) m_calls.endTaken();
  return end;
}
