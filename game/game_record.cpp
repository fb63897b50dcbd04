#include "game/game_record.h"

#include <ctime>

#include "engine/notation.h"

void GameRecord::Reset(const StandardPosition& start) {
  m_start = start;
  m_present = start;
  m_moves.clear();
  m_texts.clear();
}

void GameRecord::Append(const Path& move) {
  m_texts.push_back(FormatPdnMove(move, m_present.LegalMoves(), kWhite));
  m_moves.push_back(move);
  m_present.Play(move);
}

void GameRecord::DropNewest(std::size_t count) {
  const std::size_t keep = count < m_moves.size() ? m_moves.size() - count : 0;
  m_present = PositionAt(keep);
  m_moves.resize(keep);
  m_texts.resize(keep);
}

StandardPosition GameRecord::PositionAt(std::size_t ply) const {
  if (ply >= m_moves.size()) return m_present;
  StandardPosition position = m_start;
  for (std::size_t i = 0; i < ply; ++i) position.Play(m_moves[i]);
  return position;
}

bool GameRecord::IsWhiteMove(std::size_t ply) const {
  const bool whiteFirst = m_start.sideToMove == kWhite;
  return (ply % 2 == 0) == whiteFirst;
}

int GameRecord::MoveNumber(std::size_t ply) const {
  const std::size_t fromWhite = m_start.sideToMove == kWhite ? ply : ply + 1;
  return static_cast<int>(fromWhite / 2) + 1;
}

PdnGame GameRecord::AsPdn(std::vector<std::pair<std::string, std::string>> tags,
                          const std::string& result) const {
  PdnGame game;
  game.tags = std::move(tags);
  game.start = m_start;
  game.moves = m_moves;
  game.result = result;
  return game;
}

namespace {

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y.%m.%d", &local);
  return text;
}

}  // namespace

std::string PlayerName(int level) { return "Corvane level " + std::to_string(level); }

std::vector<std::pair<std::string, std::string>> GameTags(const std::string& event, const std::string& round,
                                                          const std::string& white, const std::string& black,
                                                          const std::string& result) {
  return {{"Event", event}, {"Site", "?"},    {"Date", Today()},  {"Round", round},
          {"White", white}, {"Black", black}, {"Result", result}, {"GameType", "20"}};
}
