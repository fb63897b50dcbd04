#include "game/saved_game.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/position.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kRequiredLines = 15;  // the two captured-piece rows may be missing

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool IsSquareCode(char c, int row, int col) {
  if (!IsDark(row, col)) return c == kLight;
  return c == kEmpty || c == kWhiteMan || c == kWhiteKing || c == kBlackMan || c == kBlackKing;
}

bool IsPieceCode(char c) { return c == kWhiteMan || c == kWhiteKing || c == kBlackMan || c == kBlackKing; }

// A whole number, optionally signed. One too long for `value` still counts as a whole
// number and comes back as the largest value of its sign.
bool ParseWholeNumber(std::string_view s, long long& value) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const bool negative = !s.empty() && s.front() == '-';
  const std::string_view digits = negative ? s.substr(1) : s;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range)
    value = negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  return true;
}

std::string LineError(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

std::string PieceCodes(std::string_view line) {
  std::string codes;
  for (char c : line)
    if (IsPieceCode(c)) codes += c;
  return codes;
}

bool ReadBoard(const std::vector<std::string_view>& lines, Board& board, std::string& error) {
  for (int row = 0; row < kBoardSize; ++row) {
    const std::string_view line = lines[static_cast<std::size_t>(row)];
    bool ok = line.size() == kBoardSize;
    for (int col = 0; ok && col < kBoardSize; ++col)
      ok = IsSquareCode(line[static_cast<std::size_t>(col)], row, col);
    if (!ok) {
      error = LineError(row + 1, "board row " + std::to_string(row) +
                                     " must be ten square codes, \"_\" on the light squares and "
                                     "\"X\", \"B\", \"D\", \"N\" or \"M\" on the dark ones");
      return false;
    }
    for (int col = 0; col < kBoardSize; ++col) board.at(row, col) = line[static_cast<std::size_t>(col)];
  }
  return true;
}

bool ReadChoice(std::string_view line, int number, std::string_view choices, const char* what, char& value,
                std::string& error) {
  line = TrimBlanks(line);
  if (line.size() != 1 || choices.find(line[0]) == std::string_view::npos) {
    error = LineError(number, std::string(what));
    return false;
  }
  value = line[0];
  return true;
}

}  // namespace

std::string WriteSavedGame(const SavedGame& game) {
  std::vector<std::string> lines;
  for (int row = 0; row < kBoardSize; ++row)
    lines.emplace_back(game.board.cells.begin() + row * kBoardSize,
                       game.board.cells.begin() + (row + 1) * kBoardSize);
  lines.emplace_back(1, game.humanColour);
  lines.push_back(std::to_string(game.level));
  lines.emplace_back(1, game.aggressivity);
  lines.emplace_back(1, game.defence);
  lines.push_back(std::to_string(game.skin));
  lines.push_back(game.takenByOpponent);
  lines.push_back(game.takenByHuman);
  // Every line but the last ends with CR LF.
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += lines[i];
    if (i + 1 < lines.size()) out += kLineEnd;
  }
  return out;
}

bool ReadSavedGame(std::string_view text, SavedGame& out, std::string& error) {
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() < kRequiredLines) {
    error = "the file ends after " + std::to_string(lines.size()) + " lines; a saved game has at least " +
            std::to_string(kRequiredLines);
    return false;
  }
  SavedGame game;
  if (!ReadBoard(lines, game.board, error)) return false;
  if (!ReadChoice(lines[10], 11, "BN", "the player's colour must be \"B\" or \"N\"", game.humanColour, error))
    return false;
  long long level = 0;
  if (!ParseWholeNumber(TrimBlanks(lines[11]), level) || level < 1 || level > 99) {
    error = LineError(12, "the level must be a whole number from 1 to 99");
    return false;
  }
  game.level = static_cast<int>(level);
  if (!ReadChoice(lines[12], 13, "an", "the aggressivity option must be \"a\" or \"n\"", game.aggressivity,
                  error) ||
      !ReadChoice(lines[13], 14, "dn", "the defence option must be \"d\" or \"n\"", game.defence, error))
    return false;
  long long skin = 0;
  if (!ParseWholeNumber(TrimBlanks(lines[14]), skin)) {
    error = LineError(15, "the board skin must be a whole number");
    return false;
  }
  game.skin = skin >= 0 && skin <= 9 ? static_cast<int>(skin) : 5;
  if (lines.size() > 15) game.takenByOpponent = PieceCodes(lines[15]);
  if (lines.size() > 16) game.takenByHuman = PieceCodes(lines[16]);
  out = game;
  return true;
}

bool ReadSavedGameFile(const std::string& path, SavedGame& out, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) {
    error = "cannot read " + path;
    return false;
  }
  return ReadSavedGame(bytes.str(), out, error);
}

bool WriteSavedGameFile(const std::string& path, const SavedGame& game) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  const std::string bytes = WriteSavedGame(game);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return !file.fail();
}

SavedGame SavedGameOf(const GameState& game, int skin) {
  return {game.m_board, game.m_humanColour,     game.m_level,       game.m_aggressivity, game.m_defence,
          skin,         game.m_takenByOpponent, game.m_takenByHuman};
}

void LoadSavedGame(GameState& game, const SavedGame& saved) {
  game.m_board = saved.board;
  game.m_humanColour = saved.humanColour;
  game.m_level = saved.level;
  game.m_aggressivity = saved.aggressivity;
  game.m_defence = saved.defence;
  game.m_takenByOpponent = saved.takenByOpponent;
  game.m_takenByHuman = saved.takenByHuman;
  RebuildPieceLists(game.m_board, game.m_whitePieces, game.m_blackPieces);
  game.m_gameOver = false;
  game.m_moveCount = 0;
  game.m_sideToMove = game.m_humanColour;
  game.m_computerColour = OtherColour(game.m_humanColour);
  game.m_opponentTurnPending = false;
  game.m_searchSign = SearchSignFor(game.m_humanColour, game.m_level);
  game.ComputeLegalMoves();
}
