#include "game/pdn.h"

#include <cctype>

#include "engine/notation.h"
#include "game/fen.h"
#include "game/small_file.h"

namespace {

constexpr std::size_t kLineWidth = 79;
const char* const kResults[] = {"2-0", "0-2", "1-1", "0-0", "1-0", "0-1", "1/2-1/2", "*"};
// What a Result tag may hold in international draughts.
const char* const kResultTags[] = {"2-0", "0-2", "1-1", "*"};

bool IsResultTag(const std::string& value) {
  for (const char* result : kResultTags)
    if (value == result) return true;
  return false;
}

std::string Quoted(const std::string& value) {
  std::string text = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  return text + "\"";
}

void AppendWrapped(std::string& text, std::size_t& lineLength, const std::string& word) {
  if (lineLength > 0 && lineLength + 1 + word.size() > kLineWidth) {
    text += '\n';
    lineLength = 0;
  }
  if (lineLength > 0) {
    text += ' ';
    ++lineLength;
  }
  text += word;
  lineLength += word.size();
}

bool IsWordEnd(std::string_view text, std::size_t i) {
  return i >= text.size() || std::isspace(static_cast<unsigned char>(text[i])) || text[i] == '{' ||
         text[i] == '(' || text[i] == ')' || text[i] == '[' || text[i] == ';';
}

// Reads a game's tokens one after the other, replaying its moves as they come.
class PdnReader {
 public:
  PdnReader(std::string_view text, std::size_t maxMoves) : m_text(text), m_maxMoves(maxMoves) {}

  bool Read(PdnGame& out, TextError& error) {
    const bool ok = ReadGame();
    if (!ok) {
      error = m_error;
      return false;
    }
    if (!m_sawTag && m_game.moves.empty() && !m_sawResult) {
      error = TextError(TextProblem::NoGame);
      return false;
    }
    out = std::move(m_game);
    return true;
  }

 private:
  bool Fail(TextProblem problem, long long number = 0, std::string_view quoted = {}) {
    return Fail(TextError(problem, number, quoted));
  }
  bool Fail(TextError error) {
    m_error = std::move(error);
    m_error.line = m_line;
    return false;
  }

  char Peek(std::size_t ahead = 0) const { return m_i + ahead < m_text.size() ? m_text[m_i + ahead] : '\0'; }
  bool AtEnd() const { return m_i >= m_text.size(); }
  void Advance() {
    if (Peek() == '\n') ++m_line;
    ++m_i;
  }
  void SkipPast(char end) {
    while (!AtEnd() && Peek() != end) Advance();
    if (!AtEnd()) Advance();
  }
  // A comment that is never closed would swallow the rest of the game unseen.
  bool SkipComment() {
    const int opened = m_line;
    while (!AtEnd() && Peek() != '}') Advance();
    if (AtEnd()) {
      m_line = opened;
      return Fail(TextProblem::UnclosedComment);
    }
    Advance();
    return true;
  }

  bool ReadGame() {
    while (true) {
      if (!SkipSpaceAndComments()) return false;
      if (AtEnd()) return true;
      const char c = Peek();
      if (c == '[') {
        if (!m_game.moves.empty()) return true;  // the next game's tags
        if (!ReadTag()) return false;
      } else if (c == '(') {
        if (!SkipVariation()) return false;
      } else if (c == '/') {
        return Fail(TextProblem::SetUpInGame);
      } else if (c == '$') {
        Advance();
        while (std::isdigit(static_cast<unsigned char>(Peek()))) Advance();
      } else if (ReadResult()) {
        return true;
      } else if (std::isdigit(static_cast<unsigned char>(c))) {
        if (!ReadMoveOrNumber()) return false;
      } else {
        return Fail(TextProblem::Unexpected, 0, std::string(1, c));
      }
    }
  }

  bool SkipSpaceAndComments() {
    while (!AtEnd()) {
      const char c = Peek();
      const bool lineStart = m_i == 0 || m_text[m_i - 1] == '\n';
      if (std::isspace(static_cast<unsigned char>(c))) {
        Advance();
      } else if (c == '{') {
        if (!SkipComment()) return false;
      } else if (c == ';' || (c == '%' && lineStart)) {
        SkipPast('\n');
      } else {
        return true;
      }
    }
    return true;
  }

  bool SkipVariation() {
    int depth = 0;
    while (!AtEnd()) {
      const char c = Peek();
      if (c == '{') {
        if (!SkipComment()) return false;
        continue;
      }
      Advance();
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) return true;
    }
    return Fail(TextProblem::UnclosedVariation);
  }

  bool ReadTag() {
    Advance();  // '['
    std::string name;
    while (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_') {
      name += Peek();
      Advance();
    }
    while (Peek() == ' ' || Peek() == '\t') Advance();
    if (name.empty() || Peek() != '"') return Fail(TextProblem::TagForm);
    Advance();
    std::string value;
    while (!AtEnd() && Peek() != '"' && Peek() != '\n') {
      if (Peek() == '\\' && (Peek(1) == '"' || Peek(1) == '\\')) Advance();
      value += Peek();
      Advance();
    }
    if (Peek() != '"') return Fail(TextProblem::UnclosedTagValue, 0, name);
    Advance();
    while (Peek() == ' ' || Peek() == '\t') Advance();
    if (Peek() != ']') return Fail(TextProblem::UnclosedTag, 0, name);
    Advance();
    m_sawTag = true;
    return UseTag(name, value);
  }

  bool UseTag(const std::string& name, const std::string& value) {
    if (name == "FEN") {
      TextError why;
      if (!ParseFen(value, m_game.start, why)) {
        why.fenTag = value;
        return Fail(std::move(why));
      }
      m_position = m_game.start;
      return true;
    }
    if (name == "GameType" && value.substr(0, value.find(',')) != "20")
      return Fail(TextProblem::GameType, 0, value);
    if (name == "Result" && !IsResultTag(value)) return Fail(TextProblem::ResultTag, 0, value);
    if (name == "Result") m_game.result = value;
    if (name != "SetUp") m_game.tags.emplace_back(name, value);
    return true;
  }

  bool ReadResult() {
    for (const char* result : kResults) {
      const std::string_view r(result);
      if (m_text.substr(m_i, r.size()) == r && IsWordEnd(m_text, m_i + r.size())) {
        m_game.result = result;
        m_sawResult = true;
        m_i += r.size();
        return true;
      }
    }
    return false;
  }

  bool ReadMoveOrNumber() {
    const std::size_t start = m_i;
    while (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '-' || Peek() == 'x') Advance();
    const std::string_view word = m_text.substr(start, m_i - start);
    if (Peek() == '.' && word.find_first_not_of("0123456789") == std::string_view::npos) {
      while (Peek() == '.') Advance();  // a move number: "12." or "12..."
      return true;
    }
    while (Peek() == '!' || Peek() == '?') Advance();
    if (!IsWordEnd(m_text, m_i)) {
      std::string text(word);
      text += Peek();
      return Fail(TextProblem::NotAMove, 0, text);
    }
    if (m_game.moves.size() >= m_maxMoves)
      return Fail(TextProblem::TooManyMoves, static_cast<long long>(m_maxMoves));
    const PathList legal = m_position.LegalMoves();
    TextError why;
    const Path* move = FindPdnMove(word, legal, kWhite, why);
    if (!move) return Fail(std::move(why));
    m_game.moves.push_back(*move);
    m_position.Play(*move);
    return true;
  }

  std::string_view m_text;
  std::size_t m_maxMoves;
  std::size_t m_i = 0;
  int m_line = 1;
  PdnGame m_game;
  StandardPosition m_position;
  bool m_sawTag = false;
  bool m_sawResult = false;
  TextError m_error;
};

}  // namespace

std::string ResultByRules(const StandardPosition& position) {
  if (!position.LegalMoves().empty()) return "*";
  return position.sideToMove == kWhite ? "0-2" : "2-0";
}

bool IsOpening(const StandardPosition& position) { return position == StandardPosition{}; }

std::string WritePdn(const PdnGame& game) {
  std::string text;
  for (const auto& [name, value] : game.tags)
    if (name != "FEN" && name != "SetUp") text += "[" + name + " " + Quoted(value) + "]\n";
  if (!IsOpening(game.start)) text += "[SetUp \"1\"]\n[FEN " + Quoted(FormatFen(game.start)) + "]\n";
  text += '\n';

  StandardPosition position = game.start;
  int number = 1;
  std::size_t lineLength = 0;
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    if (position.sideToMove == kWhite) AppendWrapped(text, lineLength, std::to_string(number) + ".");
    if (position.sideToMove == kBlack && i == 0)
      AppendWrapped(text, lineLength, std::to_string(number) + "...");
    const PathList legal = position.LegalMoves();
    AppendWrapped(text, lineLength, FormatPdnMove(game.moves[i], legal, kWhite));
    if (position.sideToMove == kBlack) ++number;
    position.Play(game.moves[i]);
  }
  AppendWrapped(text, lineLength, game.result);
  return text + "\n";
}

bool ReadPdn(std::string_view text, PdnGame& out, std::string& error, std::size_t maxMoves) {
  TextError problem;
  if (ReadPdn(text, out, problem, maxMoves)) return true;
  error = DescribeTextError(problem);
  return false;
}

bool ReadPdn(std::string_view text, PdnGame& out, TextError& error, std::size_t maxMoves) {
  return PdnReader(text, maxMoves).Read(out, error);
}

bool ReadPdnFile(const std::string& path, PdnGame& out, std::string& error, std::size_t maxBytes) {
  std::string text;
  FileError problem;
  if (!ReadSmallFile(path, maxBytes, text, problem)) {
    error = DescribeFileError(problem);
    return false;
  }
  return ReadPdn(text, out, error);
}
