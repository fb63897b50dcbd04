#pragma once
// The moves of the game in play, from the position it started from: what the move list
// shows, what looking back through the game walks over and what a PDN of the game holds.
// Positions and moves are kept in the standard orientation (see standard_position.h), so
// the record reads the same whichever colour the person plays.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/pdn.h"
#include "game/standard_position.h"

class GameRecord {
 public:
  explicit GameRecord(const StandardPosition& start = {}) { Reset(start); }

  // An empty record from this position.
  void Reset(const StandardPosition& start);
  // Appends a legal move of the side to move in the present position.
  void Append(const Path& move);
  // Drops the newest `count` moves, or all there are.
  void DropNewest(std::size_t count);

  const StandardPosition& start() const { return m_start; }
  const StandardPosition& present() const { return m_present; }
  const std::vector<Path>& moves() const { return m_moves; }
  std::size_t size() const { return m_moves.size(); }

  // The position after the first `ply` moves (0: the start; size(): the present).
  StandardPosition PositionAt(std::size_t ply) const;
  // Move `ply` (0 for the first) as PDN writes it: "32-28", "28x19", "28x17x8" where the
  // start and end alone would leave the capture open.
  const std::string& MoveText(std::size_t ply) const { return m_texts[ply]; }
  // The number of move `ply` in PDN's pairs: white's move and black's reply share one,
  // counted from 1 at the start whichever side moved first there.
  int MoveNumber(std::size_t ply) const;
  bool IsWhiteMove(std::size_t ply) const;

  // The record as a PDN game with these tags and result.
  PdnGame AsPdn(std::vector<std::pair<std::string, std::string>> tags, const std::string& result) const;

 private:
  StandardPosition m_start;
  StandardPosition m_present;
  std::vector<Path> m_moves;
  std::vector<std::string> m_texts;
};

// How the computer is named in a game record: "Corvane level 5".
std::string PlayerName(int level);

// The tags of a game in PDN's order: Event, Site, Date (today), Round, White, Black,
// Result and GameType 20 (international draughts).
std::vector<std::pair<std::string, std::string>> GameTags(const std::string& event, const std::string& round,
                                                          const std::string& white, const std::string& black,
                                                          const std::string& result);
