#pragma once
// The games of one DXP connection, from either side, free of sockets and of the window:
// the driver hands the session each message that arrives and, on our turn, the move we
// play; the session holds what the peer sends to the protocol and the rules, keeps the
// game, and tells its listener what to send and what happened. corvane-cli dxp drives
// it with the computer's moves; the window can drive it with a person's.
//
// The flow is the protocol's: the initiator sends GAMEREQ, the follower answers
// GAMEACC; the moves then alternate until the side to move sends GAMEEND in the place of
// a move, which the other side confirms with a GAMEEND of its own. The side to move ends
// the game when it has no legal move (it has lost: "I give up") or once the GAMEREQ's
// number of moves has been played. A move that is not legal for the sender, or comes out
// of turn, is refused: the board stays, and the game ends with a GAMEEND. A BACKREQ takes
// the game back to the move asked for when it has been there, and is otherwise answered
// "the game goes on". A GAMEEND with stop code 1, from either side, ends the match once
// both GAMEENDs have been sent. Messages that break the protocol are refused with the
// reason and change nothing.
//
// A GAMEEND the peer owes is waited for kPeerEndWaitMs at the most: its first, when our
// move has left its side without a legal move, or its answer to ours. Past that the game
// ends without it: a side without a move has lost, so we send our GAMEEND as the winner,
// and an unanswered GAMEEND of ours counts as answered. A peer to move that has moves
// left is thinking, for as long as it takes. The session reads the time from its clock;
// the driver calls CheckPeersEnd once MsUntilPeersEnd has passed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/flow_seams.h"
#include "net/dxp_game.h"
#include "net/dxp_messages.h"

class DxpSessionListener {
 public:
  virtual ~DxpSessionListener() = default;
  // A whole message for the peer, without the NUL that ends it on the stream.
  virtual void Send(const std::string& message) = 0;
  virtual void GameStarted(const DxpGame& game) = 0;
  virtual void MovePlayed(const DxpGame& game, const Path& move) = 0;  // game: after it
  virtual void GameEnded(const DxpGame& game, const std::string& why) = 0;
  virtual void TakenBack(const DxpGame& game) = 0;
  virtual void GameDeclined(const std::string& why) = 0;  // the follower's GAMEACC said no
  virtual void ChatReceived(const std::string& text) = 0;
  virtual void Refused(const std::string& why) = 0;  // a message of the peer's
};

class DxpSession {
 public:
  enum class Role { kInitiator, kFollower };
  enum class State {
    kIdle,       // no game: the initiator may ask for one, the follower waits
    kRequested,  // the initiator's GAMEREQ waits for its answer
    kPlaying,
    kEnding,  // our GAMEEND waits for the peer's
    kOver,    // a stop code 1 has ended the match
  };

  // What the initiator asks for.
  struct Request {
    char ourColour = kWhite;
    std::optional<StandardPosition> start;  // nothing: the opening, white to move
    int moves = 0;                          // 0: no limit
    int thinkingMinutes = 0;
    bool last = false;  // the match's last game: our GAMEEND says stop
  };

  // How long a GAMEEND the peer owes is waited for.
  static constexpr std::int64_t kPeerEndWaitMs = 30000;

  DxpSession(Role role, std::string ourName, DxpSessionListener& listener, Clock& clock);

  Role role() const { return m_role; }
  State state() const { return m_state; }
  const DxpGame& game() const { return m_game; }
  bool OurTurn() const { return m_state == State::kPlaying && m_game.OurTurn(); }

  // The initiator, with no game under way, asks for the next one.
  void RequestGame(const Request& request);
  // A message of the peer as the stream delivered it; `overlong` when it came without its
  // NUL past the longest a message may be (`text` is then its start).
  void Receive(std::string_view text, bool overlong = false);
  // On our turn, one of the legal moves of the position, and the seconds it took.
  void PlayOurMove(const Path& move, int seconds);
  void SendChat(const std::string& text);
  // From now on our GAMEENDs say that no next game is wanted (the initiator's Request
  // says it for the game it asks for).
  void WantNoNextGame() { m_weStop = true; }
  // From now on a BACKREQ is answered "not supported" (a driver whose board takes no
  // moves back).
  void RefuseTakeBacks() { m_takeBacks = false; }
  // Ends the game under way, unfinished, whoever is to move: the board it was played on
  // has gone.
  void Abandon(const std::string& why);

  // While the peer owes a GAMEEND, the milliseconds left of its wait (0 once it is over);
  // nothing while it owes none.
  std::optional<std::int64_t> MsUntilPeersEnd() const;
  // Ends the game, or the exchange of GAMEENDs, when the peer's wait is over; nothing
  // before.
  void CheckPeersEnd();

 private:
  void Handle(const DxpGameRequest& m);
  void Handle(const DxpGameAccept& m);
  void Handle(const DxpMove& m);
  void Handle(const DxpGameEnd& m);
  void Handle(const DxpChat& m);
  void Handle(const DxpBackRequest& m);
  void Handle(const DxpBackAccept& m);

  void Start(const DxpGame& game);
  // On our turn, ends the game if we cannot move or the moves are all played.
  void TakeTurn();
  // Sends the first GAMEEND of a game and waits for the peer's.
  void EndGame(DxpEndReason reason, const std::string& why);
  void EndedBoth();
  void Send(const DxpMessage& message);
  // Starts the wait for a GAMEEND the peer has come to owe, or drops the wait when it owes none.
  void WatchPeersEnd();
  bool PeerOwesEnd() const;

  Role m_role;
  std::string m_ourName;
  DxpSessionListener& m_listener;
  Clock& m_clock;
  State m_state = State::kIdle;
  DxpGame m_game;
  int m_games = 0;
  bool m_weStop = false;     // our GAMEENDs say that no next game is wanted
  bool m_peerStops = false;  // the peer's said so
  bool m_takeBacks = true;
  std::optional<std::int64_t> m_peerEndDue;  // on m_clock
};
