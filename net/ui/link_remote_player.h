#pragma once
// The other player of an internet game, over the link: the moves he sends, checked
// before they reach the board, the local moves sent to him, and the chat log that
// receives the end of the game. Lives on the user-interface thread; the receive thread
// hands each move record over as a copy (see CInternetGame).

#include <deque>
#include <functional>

#include "engine/game_state.h"
#include "game/remote_player.h"
#include "net/records.h"

class CChatLogDlg;
class CNetLink;

class CLinkRemotePlayer : public RemotePlayer {
 public:
  // `game` is the position a received move must fit; `requestTurnStep` asks for the turn
  // step that plays a move waiting.
  CLinkRemotePlayer(const GameState& game, CChatLogDlg& log, std::function<void()> requestTurnStep);

  // The link that local moves leave on; none until the link has a socket.
  void SetLink(CNetLink* link) { m_pLink = link; }

  // A whole move record from the other program; played by the next turn step.
  void MoveArrived(const MoveRecord& record);
  std::size_t movesWaiting() const { return m_arrived.size(); }

  // The oldest move waiting that is one of the remote colour's legal moves in the
  // current position. A record that is not is dropped with a line in the chat log, so
  // the board never changes for it.
  std::optional<Path> TakeArrivedMove() override;
  // False only without a link; a send that fails on a lost connection is not reported.
  bool SendMove(const Path& move) override;
  void AppendToChatLog(const std::string& text) override;

 private:
  std::optional<Path> Checked(const MoveRecord& record) const;

  const GameState& m_game;
  CChatLogDlg& m_log;
  std::function<void()> m_requestTurnStep;
  CNetLink* m_pLink = nullptr;
  std::deque<MoveRecord> m_arrived;
};
