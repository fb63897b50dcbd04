#pragma once
// What a game over the network (internet or DXP) needs from the window that shows the board. ViewGameHost
// implements it on the view; the tests implement it around a game flow of their own.

#include "engine/game_state.h"
#include "game/remote_player.h"
#include "game/standard_position.h"

class QWidget;

class InternetGameHost {
 public:
  virtual ~InternetGameHost() = default;
  // The window the chat windows belong to and are placed beside.
  virtual QWidget* ChatOwner() = 0;
  // The game a received move must fit.
  virtual const GameState& Game() const = 0;
  // Whether the board may be replaced by a new game now: not inside a modal window
  // (whose caller would carry on with the old game) nor while a turn is under way.
  virtual bool CanBeginInternetGame() const = 0;
  // A new game in mode 2 from `start`, the local player on `humanColour`, `remote` the
  // other player.
  virtual void BeginInternetGame(char humanColour, RemotePlayer& remote, const StandardPosition& start) = 0;
  // The board goes back to games against the computer, with its game as it stands.
  virtual void EndRemoteGame() = 0;
  // Asks for the turn step, which plays a move that has arrived.
  virtual void RequestTurnStep() = 0;
};
