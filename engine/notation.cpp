#include "engine/notation.h"

#include <optional>
#include <vector>

#include "engine/position.h"
#include "engine/square_numbers.h"

std::string FormatSquare(const Square& square) {
  return {static_cast<char>('0' + square.row), static_cast<char>('0' + square.col)};
}

std::string FormatPath(const Path& path) {
  std::string text;
  for (const Square& s : path.squares) {
    if (!text.empty()) text += '-';
    text += FormatSquare(s);
  }
  for (std::size_t i = 0; i < path.taken.size(); ++i) {
    text += i == 0 ? 'x' : ',';
    text += FormatSquare(path.taken[i]);
  }
  return text;
}

namespace {

std::string Number(const Square& square, char humanColour) {
  return std::to_string(SquareNumber(square, humanColour));
}

bool Contains(const FixedList<Square, kMaxTaken>& taken, const Square& square) {
  return !SquareNotIn(taken, square.row, square.col);
}

// The squares of a numbered move, in order; nothing when the text is not one.
std::optional<std::vector<Square>> ParseNumbers(std::string_view text, char humanColour, TextError& error) {
  std::vector<Square> squares;
  std::size_t i = 0;
  while (true) {
    const std::size_t start = i;
    int number = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 3)
      number = number * 10 + (text[i++] - '0');
    const std::optional<Square> square = SquareOfNumber(number, humanColour);
    if (i == start || !square) break;
    squares.push_back(*square);
    if (i == text.size()) {
      if (squares.size() >= 2) return squares;
      break;
    }
    if (text[i] != '-' && text[i] != 'x') break;
    ++i;
  }
  error = TextError(TextProblem::NotSquares, 0, text);
  return std::nullopt;
}

// The first candidate, as long as all candidates have the same effect.
template <typename Matches>
const Path* PickMove(std::string_view text, const PathList& legal, Matches matches, TextError& error) {
  const Path* found = nullptr;
  for (const Path& path : legal) {
    if (!matches(path)) continue;
    if (found && !SameEffect(*found, path)) {
      error = TextError(TextProblem::AmbiguousMove, 0, text);
      return nullptr;
    }
    if (!found) found = &path;
  }
  if (!found) error = TextError(TextProblem::IllegalMove, 0, text);
  return found;
}

// The move `find` finds, and when there is none its reason in English.
template <typename Find>
const Path* InEnglish(Find find, std::string& error) {
  TextError problem;
  const Path* found = find(problem);
  if (!found) error = DescribeTextError(problem);
  return found;
}

}  // namespace

bool SameEffect(const Path& a, const Path& b) {
  if (a.squares.front() != b.squares.front() || a.squares.back() != b.squares.back()) return false;
  if (a.taken.size() != b.taken.size()) return false;
  for (const Square& s : a.taken)
    if (!Contains(b.taken, s)) return false;
  return true;
}

std::string FormatNumberedMove(const Path& path, char humanColour) {
  return Number(path.squares.front(), humanColour) + (path.taken.empty() ? '-' : 'x') +
         Number(path.squares.back(), humanColour);
}

std::string FormatHubMove(const Path& path, char humanColour) {
  std::string text = FormatNumberedMove(path, humanColour);
  for (const Square& s : path.taken) text += 'x' + Number(s, humanColour);
  return text;
}

std::string FormatPdnMove(const Path& path, const PathList& legal, char humanColour) {
  bool ambiguous = false;
  for (const Path& other : legal) {
    ambiguous = ambiguous || (other.squares.front() == path.squares.front() &&
                              other.squares.back() == path.squares.back() && !SameEffect(other, path));
  }
  if (!ambiguous) return FormatNumberedMove(path, humanColour);
  std::string text;
  for (const Square& s : path.squares) {
    if (!text.empty()) text += 'x';
    text += Number(s, humanColour);
  }
  return text;
}

const Path* FindHubMove(std::string_view text, const PathList& legal, char humanColour, std::string& error) {
  return InEnglish([&](TextError& problem) { return FindHubMove(text, legal, humanColour, problem); }, error);
}

const Path* FindHubMove(std::string_view text, const PathList& legal, char humanColour, TextError& error) {
  const std::optional<std::vector<Square>> squares = ParseNumbers(text, humanColour, error);
  if (!squares) return nullptr;
  const std::vector<Square>& s = *squares;
  return PickMove(
      text, legal,
      [&](const Path& path) {
        if (path.squares.front() != s[0] || path.squares.back() != s[1]) return false;
        if (s.size() == 2) return true;
        if (path.taken.size() != s.size() - 2) return false;
        for (std::size_t i = 2; i < s.size(); ++i)
          if (!Contains(path.taken, s[i])) return false;
        return true;
      },
      error);
}

const Path* FindPdnMove(std::string_view text, const PathList& legal, char humanColour, std::string& error) {
  return InEnglish([&](TextError& problem) { return FindPdnMove(text, legal, humanColour, problem); }, error);
}

const Path* FindPdnMove(std::string_view text, const PathList& legal, char humanColour, TextError& error) {
  const std::optional<std::vector<Square>> squares = ParseNumbers(text, humanColour, error);
  if (!squares) return nullptr;
  const std::vector<Square>& s = *squares;
  return PickMove(
      text, legal,
      [&](const Path& path) {
        if (path.squares.front() != s.front() || path.squares.back() != s.back()) return false;
        // The squares between must be landing squares of the path, in order.
        std::size_t next = 1;
        for (std::size_t i = 1; i + 1 < s.size(); ++i) {
          while (next + 1 < path.squares.size() && path.squares[next] != s[i]) ++next;
          if (next + 1 >= path.squares.size()) return false;
          ++next;
        }
        return true;
      },
      error);
}
