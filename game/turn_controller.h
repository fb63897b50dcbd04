#pragma once
// The turns of a game advance only in the window's turn step, which runs after every
// repaint request: the mouse and the commands change state and ask for one, and the step
// does the rest. It plays a move that has arrived from the remote player, carries out
// the human's entered move, lets the computer answer, and checks whether the side to
// move can still move.
//
// The computer's search is the one long wait of a turn; it runs only when the computer
// has more than one legal move to choose from. RunTurn stops in front of it and hands
// out a request; the window runs ComputeReply on it, on the spot or on a worker thread
// while it keeps repainting, and then calls ResumeTurn. Until then the turn is still
// under way: RunTurn does nothing more, so no move is ever carried out twice.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ai/search.h"
#include "engine/game_state.h"
#include "game/flow_seams.h"
#include "game/move_animation.h"
#include "game/play_state.h"
#include "game/remote_player.h"
#include "game/standard_position.h"

// The texts of a game's end, in the current language.
struct EndOfGameTexts {
  std::array<std::string, 3> youWon;  // the human has beaten the computer, three lines
  std::string iWon;                   // the computer has won, one line
  std::string netYouLost;             // internet game, after "*** "
  std::string netYouWon;
  std::string netReconnect;             // the second internet line
  std::string netOffline;               // the local move could not be sent
  std::array<std::string, 2> gameOver;  // a finished game against the computer, shown again
};

// The computer's turn to search: a copy of the game, so that the search may run on
// another thread while the window repaints.
struct ReplyRequest {
  std::uint64_t ticket = 0;
  GameState position;
};

struct ComputerReply {
  std::uint64_t ticket = 0;
  int best = 0;
  PathList rootMoves;  // every root move with its score, in generation order
};

// The computer's search on the request's position; safe to run on any thread.
ComputerReply ComputeReply(const ReplyRequest& request, const SearchControl& control = {});

class TurnController {
 public:
  enum class Status { Done, AwaitingReply };

  TurnController(GameState& game, PlayState& play, const DisplayOptions& options, const FlowSeams& seams,
                 MoveAnimator& animator)
      : m_game(game), m_play(play), m_options(options), m_seams(seams), m_animator(animator) {}

  void SetTexts(const EndOfGameTexts& texts) { m_texts = texts; }
  // The link of an internet game; none in a game against the computer.
  void SetRemote(RemotePlayer* remote) { m_remote = remote; }
  // Told of every move carried out (the human's, the computer's, the remote player's):
  // the position it was played from and the move, both in the standard orientation.
  using MoveListener = std::function<void(const StandardPosition& before, const Path& move)>;
  void SetMoveListener(MoveListener listener) { m_moveListener = std::move(listener); }

  // The turn step, once the off-screen image shows the position. Returns AwaitingReply
  // when the computer must search: then PendingReply() is the search to run, a copy that
  // a worker thread may keep.
  Status RunTurn();
  ReplyRequest PendingReply() const { return m_request; }
  // The rest of the computer's turn with its search done: its move, paced, then the end
  // check. A reply to another request than the pending one is ignored.
  void ResumeTurn(ComputerReply reply);
  // Forgets the pending search (a new game or a loaded one replaces the position).
  void CancelReply() { m_awaitingReply = false; }

  // A turn is under way: inside RunTurn, or waiting for the computer's reply.
  bool Busy() const { return m_running || m_awaitingReply; }

  // Draws the pending end-of-game lines on the window and forgets them.
  void DrawMessages();
  int messageCount() const { return m_messageCount; }

 private:
  enum class Ending { ComputerBeaten, HumanBeaten, NetLocalLost, NetLocalWon, NetUndecided };

  void PlayRemoteMove(const Path& move);
  // The animated move at m_playIndex, then the listener told of it.
  void CarryOutMove();
  Status HandOver();
  void SendLocalMove();
  Status BeginComputerTurn();
  bool PlayComputerMove(PathList rootMoves, std::size_t chosen);
  void FinishTurn();
  void TakeRemoteEnd();
  void EndGame(Ending ending);
  void ShowGameOver();
  void AddMessage(const std::string& line);

  GameState& m_game;
  PlayState& m_play;
  const DisplayOptions& m_options;
  FlowSeams m_seams;
  MoveAnimator& m_animator;
  RemotePlayer* m_remote = nullptr;
  MoveListener m_moveListener;
  EndOfGameTexts m_texts;

  bool m_running = false;
  bool m_awaitingReply = false;
  ReplyRequest m_request;
  std::int64_t m_searchStart = 0;

  std::array<std::string, 15> m_messages;
  int m_messageCount = 0;
};
