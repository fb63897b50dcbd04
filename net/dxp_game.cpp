#include "net/dxp_game.h"

#include "engine/notation.h"
#include "engine/square_numbers.h"
#include "game/pdn.h"

namespace {

int Number(const Square& square) { return SquareNumber(square, kWhite); }

bool Holds(const StandardPosition& position, int number, char colour) {
  const char code = position.board.at(*SquareOfNumber(number, kWhite));
  return code == colour || code == KingOf(colour);
}

}  // namespace

DxpGame::DxpGame(int gameNumber, char colour, const StandardPosition& startPosition)
    : number(gameNumber), ourColour(colour), start(startPosition), position(startPosition) {}

bool DxpGame::LimitReached() const {
  return moveLimit > 0 && moves.size() >= 2 * static_cast<std::size_t>(moveLimit);
}

std::optional<Path> DxpGame::Find(const DxpMove& move, std::string& why) const {
  Path sent;
  sent.squares.push_back(*SquareOfNumber(move.from, kWhite));
  sent.squares.push_back(*SquareOfNumber(move.to, kWhite));
  for (const int taken : move.taken) {
    if (sent.taken.size() == sent.taken.capacity()) break;  // more than any move takes
    sent.taken.push_back(*SquareOfNumber(taken, kWhite));
  }
  for (const Path& legal : position.LegalMoves())
    if (SameEffect(legal, sent)) return legal;
  const std::string side = ColourName(position.sideToMove);
  why =
      DescribeDxpMove(move) + (Holds(position, move.from, position.sideToMove)
                                   ? " is not a legal move of " + side + " here"
                                   : ": square " + std::to_string(move.from) + " holds no piece of " + side);
  return std::nullopt;
}

void DxpGame::Play(const Path& move) {
  moves.push_back(move);
  position.Play(move);
}

bool DxpGame::GoBackTo(int moveNumber, char colour) {
  const long ply = 2L * (moveNumber - 1) + (colour == kBlack ? 1 : 0) - (start.sideToMove == kBlack ? 1 : 0);
  if (ply < 0 || static_cast<std::size_t>(ply) > moves.size()) return false;
  moves.resize(static_cast<std::size_t>(ply));
  position = start;
  for (const Path& move : moves) position.Play(move);
  return true;
}

std::string DxpGame::ResultOfEnd(char ender, DxpEndReason reason) const {
  if (const std::string decided = ResultByRules(position); decided != "*") return decided;
  if (reason == DxpEndReason::kResign) return ender == kWhite ? "0-2" : "2-0";
  if (reason == DxpEndReason::kDraw) return "1-1";
  return "*";
}

DxpMove ToDxpMove(const Path& move, int seconds) {
  DxpMove m{seconds, Number(move.squares.front()), Number(move.squares.back()), {}};
  for (const Square& s : move.taken) m.taken.push_back(Number(s));
  return m;
}

std::string DescribeDxpMove(const DxpMove& move) {
  std::string text = std::to_string(move.from) + (move.taken.empty() ? "-" : "x") + std::to_string(move.to);
  for (std::size_t i = 0; i < move.taken.size(); ++i)
    text += (i == 0 ? " taking " : ", ") + std::to_string(move.taken[i]);
  return text;
}

std::string ColourName(char colour) { return colour == kBlack ? "black" : "white"; }
