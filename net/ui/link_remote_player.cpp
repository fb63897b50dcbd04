#include "net/ui/link_remote_player.h"

#include "net/link.h"
#include "net/ui/chat_log_dlg.h"
#include "net/ui/net_texts.h"

CLinkRemotePlayer::CLinkRemotePlayer(const GameState& game, CChatLogDlg& log,
                                     std::function<void()> requestTurnStep)
    : m_game(game), m_log(log), m_requestTurnStep(std::move(requestTurnStep)) {}

void CLinkRemotePlayer::MoveArrived(const MoveRecord& record) {
  m_arrived.push_back(record);
  if (m_requestTurnStep) m_requestTurnStep();
}

// The peer is not trusted: a record whose counts do not fit or whose squares lie off
// the board is never decoded into a move, and a move must be one the remote side can
// play here, with the same landing squares and the same pieces taken. A finished game
// takes no more moves.
std::optional<Path> CLinkRemotePlayer::Checked(const MoveRecord& record) const {
  std::optional<Path> move = DecodeMoveMessage(record.data());
  if (!move || m_game.m_gameOver || !IsLegalMoveOf(m_game, m_game.m_computerColour, *move))
    return std::nullopt;
  return move;
}

std::optional<Path> CLinkRemotePlayer::TakeArrivedMove() {
  while (!m_arrived.empty()) {
    const MoveRecord record = m_arrived.front();
    m_arrived.pop_front();
    if (std::optional<Path> move = Checked(record)) {
      // One move per turn step; another that came with it gets a step of its own.
      if (!m_arrived.empty() && m_requestTurnStep) m_requestTurnStep();
      return move;
    }
    m_log.Append(InvalidMoveReceivedLine());
    m_log.ScrollToNewest();
  }
  return std::nullopt;
}

bool CLinkRemotePlayer::SendMove(const Path& move) {
  if (m_pLink == nullptr) return false;
  if (const std::optional<MoveRecord> record = EncodeMoveMessage(move))
    m_pLink->Send(record->data(), record->size());
  return true;
}

void CLinkRemotePlayer::AppendToChatLog(const std::string& text) {
  m_log.Append(QString::fromStdString(text));
}
