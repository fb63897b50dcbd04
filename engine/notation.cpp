#include "engine/notation.h"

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
