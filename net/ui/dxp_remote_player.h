#pragma once
// The other program of a DXP game as the turn controller sees it. The session has
// checked everything the program sent: what reaches the board is a move the session
// found legal and in turn, turned to the board's orientation, and the end of the game
// once the moves before it are played. Our moves go to the session, which sends them.
//
// The board must show the session's game: a board replaced meanwhile (a game loaded
// over it) takes no more moves, and the game with the other program ends.

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <optional>

#include "engine/game_state.h"
#include "game/remote_player.h"
#include "game/standard_position.h"

class CChatLogDlg;
class DxpSession;

class CDxpRemotePlayer : public RemotePlayer {
 public:
  struct Calls {
    std::function<void()> requestTurnStep;  // a move or an end waits
    std::function<void()> boardReplaced;    // another game has replaced it on the board
    std::function<void()> endTaken;         // the board has the end of the game
  };

  CDxpRemotePlayer(const GameState& board, DxpSession& session, CChatLogDlg& log, Calls calls);

  // The board shows the game's start position; our turn, if it is, begins.
  void Began(const StandardPosition& start);
  // The session took a move of the other program, in the standard orientation.
  void MoveArrived(const Path& move, const StandardPosition& after);
  // The session ended the game; `line`, if any, goes into the chat log when the board
  // takes the end.
  void Ended(RemoteEnd end, const QString& line);
  void SetConnected(bool connected) { m_connected = connected; }

  std::optional<Path> TakeArrivedMove() override;
  // False only without a connection.
  bool SendMove(const Path& move) override;
  void AppendToChatLog(const std::string& text) override;
  std::optional<RemoteEnd> TakeEnd() override;

 private:
  Path ForBoard(const Path& standardMove) const;
  bool BoardShowsGame();

  const GameState& m_board;
  DxpSession& m_session;
  CChatLogDlg& m_log;
  Calls m_calls;
  bool m_connected = false;
  bool m_replaced = false;
  bool m_over = false;       // the board has taken the end
  StandardPosition m_shown;  // what the board shows when it is up to date
  std::optional<Path> m_waiting;
  StandardPosition m_afterWaiting;
  std::optional<RemoteEnd> m_end;
  QString m_endLine;
  QElapsedTimer m_ourTurn;  // since our turn began, for the seconds a MOVE tells
};
