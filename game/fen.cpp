#include "game/fen.h"

#include <optional>

#include "engine/square_numbers.h"

namespace {

constexpr std::size_t kMaxCountDigits = 9;

// A piece code's square number, seen in the standard orientation.
std::optional<Square> StandardSquare(int number) { return SquareOfNumber(number, kWhite); }

std::string Section(const Board& board, char colour) {
  std::string text(1, colour == kWhite ? 'W' : 'B');
  const char king = KingOf(colour);
  int number = kFirstSquareNumber;
  bool first = true;
  while (number <= kLastSquareNumber) {
    const char code = board.at(*StandardSquare(number));
    if (code != colour && code != king) {
      ++number;
      continue;
    }
    int last = number;
    while (last < kLastSquareNumber && board.at(*StandardSquare(last + 1)) == code) ++last;
    if (last - number < 2) last = number;
    text += first ? "" : ",";
    text += code == king ? "K" : "";
    text += std::to_string(number);
    if (last > number) {
      text += '-';
      text += std::to_string(last);
    }
    first = false;
    number = last + 1;
  }
  return text;
}

// Reads a square number at `i`: digits only, within 1 to 50.
std::optional<int> ReadNumber(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  int number = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 3)
    number = number * 10 + (text[i++] - '0');
  if (i == start || (i < text.size() && text[i] >= '0' && text[i] <= '9')) return std::nullopt;
  if (number < kFirstSquareNumber || number > kLastSquareNumber) return std::nullopt;
  return number;
}

class FenReader {
 public:
  explicit FenReader(std::string_view text) : m_text(text) {}

  bool Read(StandardPosition& out, TextError& error) {
    if (!ReadAll()) {
      error = m_error;
      return false;
    }
    out = m_position;
    return true;
  }

 private:
  bool Fail(TextProblem problem, long long number = 0, std::string_view quoted = {}) {
    m_error = TextError(problem, number, quoted);
    return false;
  }

  bool ReadAll() {
    if (m_text.empty() || (m_text[0] != 'W' && m_text[0] != 'B')) return Fail(TextProblem::NoSideToMove);
    m_position.sideToMove = m_text[0] == 'W' ? kWhite : kBlack;
    m_position.board = EmptyBoard();
    std::size_t i = 1;
    std::string seen;
    while (i < m_text.size() && m_text[i] == ':') {
      ++i;
      const char kind = i < m_text.size() ? m_text[i] : ':';
      if (kind != 'W' && kind != 'B' && kind != 'H' && kind != 'F') return Fail(TextProblem::SectionKind);
      if (seen.find(kind) != std::string::npos) return Fail(Twice(kind));
      seen += kind;
      ++i;
      const bool read =
          kind == 'H' || kind == 'F' ? ReadCount(i, kind) : ReadSquares(i, kind == 'W' ? kWhite : kBlack);
      if (!read) return false;
    }
    if (i < m_text.size() && m_text[i] == '.') ++i;
    if (i != m_text.size()) return Fail(TextProblem::Unexpected, 0, m_text.substr(i));
    return true;
  }

  static TextProblem Twice(char kind) {
    switch (kind) {
      case 'W':
        return TextProblem::WhiteTwice;
      case 'B':
        return TextProblem::BlackTwice;
      case 'H':
        return TextProblem::PliesCountTwice;
      default:
        return TextProblem::MoveNumberTwice;
    }
  }

  // The counts some servers add, the plies since the last capture or move of a man (H)
  // and the number of the move (F): digits, which the game does not keep.
  bool ReadCount(std::size_t& i, char kind) {
    const std::size_t start = i;
    while (i < m_text.size() && m_text[i] >= '0' && m_text[i] <= '9' && i - start < kMaxCountDigits) ++i;
    if (i == start || (i < m_text.size() && m_text[i] != ':' && m_text[i] != '.'))
      return Fail(kind == 'H' ? TextProblem::PliesCountNotNumber : TextProblem::MoveNumberNotNumber, 0,
                  m_text.substr(start));
    return true;
  }

  // A comma-separated list, possibly empty, up to the next ":" or the end.
  bool ReadSquares(std::size_t& i, char colour) {
    if (i >= m_text.size() || m_text[i] == ':' || m_text[i] == '.') return true;
    while (true) {
      const char code = i < m_text.size() && m_text[i] == 'K' ? KingOf(colour) : colour;
      if (code != colour) ++i;
      const std::optional<int> from = ReadNumber(m_text, i);
      if (!from) return Fail(TextProblem::NoSquareNumber, 0, m_text.substr(i));
      std::optional<int> to = from;
      if (i < m_text.size() && m_text[i] == '-') {
        to = ReadNumber(m_text, ++i);
        if (!to || *to < *from) return Fail(TextProblem::BadRange, *from);
      }
      for (int number = *from; number <= *to; ++number) {
        char& square = m_position.board.at(*StandardSquare(number));
        if (square != kEmpty) return Fail(TextProblem::SquareTwice, number);
        square = code;
      }
      if (i >= m_text.size() || m_text[i] != ',') return true;
      ++i;
    }
  }

  std::string_view m_text;
  StandardPosition m_position;
  TextError m_error;
};

}  // namespace

std::string FormatFen(const StandardPosition& position) {
  return std::string(position.sideToMove == kBlack ? "B" : "W") + ":" + Section(position.board, kWhite) +
         ":" + Section(position.board, kBlack);
}

bool ParseFen(std::string_view text, StandardPosition& out, std::string& error) {
  TextError problem;
  if (ParseFen(text, out, problem)) return true;
  error = DescribeTextError(problem);
  return false;
}

bool ParseFen(std::string_view text, StandardPosition& out, TextError& error) {
  // Blanks after the position, as some servers and files leave them, say nothing.
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return FenReader(text).Read(out, error);
}
