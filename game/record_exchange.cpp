#include "game/record_exchange.h"

std::string RecordResult(const GameRecord& record) { return ResultByRules(record.present()); }

PdnGame RecordAsPdn(const GameRecord& record, const GameState& game, const std::string& personName,
                    const std::optional<std::string>& remoteName) {
  const bool internet = game.m_gameMode == 2 || remoteName;
  const std::string person = personName.empty() ? kUnknownPlayer : personName;
  const std::string remote = remoteName.value_or("");
  const std::string other = !internet ? PlayerName(game.m_level) : remote.empty() ? kUnknownPlayer : remote;
  const bool personWhite = game.m_humanColour == kWhite;
  const std::string result = RecordResult(record);
  return record.AsPdn(GameTags(internet ? "Corvane internet game" : "Corvane game", "?",
                               personWhite ? person : other, personWhite ? other : person, result),
                      result);
}

GameRecord RecordUpTo(const PdnGame& game, std::size_t ply) {
  GameRecord record(game.start);
  for (std::size_t i = 0; i < ply && i < game.moves.size(); ++i) record.Append(game.moves[i]);
  return record;
}

SavedGame SetUpAt(const StandardPosition& position, const GameState& current, int skin) {
  SavedGame saved;
  saved.humanColour = position.sideToMove;
  saved.board = BoardFor(position, saved.humanColour);
  saved.level = current.m_level;
  saved.aggressivity = current.m_aggressivity;
  saved.defence = current.m_defence;
  saved.skin = skin;
  return saved;
}
