#pragma once
// The other player of an internet game, as the turn controller sees it: a move that may
// have arrived, the local move to send, and the chat log that receives the end of the
// game. The network link implements it; the records on the wire are its business.
// A protocol that ends games by its own messages (DXP: a program gives up, a move is
// refused) hands the end over too, after the moves that came before it.

#include <optional>
#include <string>

#include "engine/types.h"

// How a game that the other side's protocol ended came out for the local player.
enum class RemoteEnd { kLocalWon, kLocalLost, kUndecided };

class RemotePlayer {
 public:
  virtual ~RemotePlayer() = default;
  // The move that has arrived since the last call, if any, already turned to this
  // board's orientation. Taking it clears the arrival, so a move is played only once.
  virtual std::optional<Path> TakeArrivedMove() = 0;
  // Sends the local move; false when there is no connected socket to send it on.
  virtual bool SendMove(const Path& move) = 0;
  // Appends to the text of the chat log and refreshes its window.
  virtual void AppendToChatLog(const std::string& text) = 0;
  // The end of the game that the link decided, taken once, and only when no move that
  // arrived before it waits to be played. Nothing while the game goes on; a link whose
  // games end on the board alone never has one.
  virtual std::optional<RemoteEnd> TakeEnd() { return std::nullopt; }
};
