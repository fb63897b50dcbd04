#pragma once
// The other player of an internet game, as the turn controller sees it: a move that may
// have arrived, the local move to send, and the chat log that receives the end of the
// game. The network link implements it; the records on the wire are its business.

#include <optional>
#include <string>

#include "engine/types.h"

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
};
