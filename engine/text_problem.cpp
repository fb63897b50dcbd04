#include "engine/text_problem.h"

namespace {

std::string InQuotes(const std::string& text) { return "\"" + text + "\""; }

std::string Text(const TextError& e) {
  const std::string& q = e.quoted;
  const std::string number = std::to_string(e.number);
  switch (e.problem) {
    case TextProblem::NotSquares:
      return InQuotes(q) + " is not a move (squares 1 to 50 joined by - or x)";
    case TextProblem::AmbiguousMove:
      return "move " + q + " is ambiguous";
    case TextProblem::IllegalMove:
      return "move " + q + " is not legal here";
    case TextProblem::NoSideToMove:
      return "a FEN starts with the side to move, W or B";
    case TextProblem::SectionKind:
      return "each section after \":\" starts with a colour, W or B, or is a count, H or F";
    case TextProblem::WhiteTwice:
      return "the section of white comes twice";
    case TextProblem::BlackTwice:
      return "the section of black comes twice";
    case TextProblem::PliesCountTwice:
      return "the count of plies without a capture (H) comes twice";
    case TextProblem::MoveNumberTwice:
      return "the number of the move (F) comes twice";
    case TextProblem::PliesCountNotNumber:
      return "the count of plies without a capture (H) must be a number, not " + InQuotes(q);
    case TextProblem::MoveNumberNotNumber:
      return "the number of the move (F) must be a number, not " + InQuotes(q);
    case TextProblem::NoSquareNumber:
      return "expected a square number from 1 to 50 at " + InQuotes(q);
    case TextProblem::BadRange:
      return "bad range of squares after " + number;
    case TextProblem::SquareTwice:
      return "square " + number + " is given twice";
    case TextProblem::Unexpected:
      return "unexpected " + InQuotes(q);
    case TextProblem::NoGame:
      return "no game found";
    case TextProblem::UnclosedComment:
      return "a comment opened with \"{\" is not closed with \"}\"";
    case TextProblem::SetUpInGame:
      return "set-ups inside a game are not supported";
    case TextProblem::UnclosedVariation:
      return "a variation is not closed with \")\"";
    case TextProblem::TagForm:
      return "a tag is written [Name \"value\"]";
    case TextProblem::UnclosedTagValue:
      return "the value of tag " + q + " is not closed";
    case TextProblem::UnclosedTag:
      return "tag " + q + " is not closed with \"]\"";
    case TextProblem::GameType:
      return "GameType " + q + " is not international draughts (20)";
    case TextProblem::ResultTag:
      return "Result " + InQuotes(q) + " is none of 2-0, 0-2, 1-1 and *";
    case TextProblem::NotAMove:
      return InQuotes(q) + " is not a move";
    case TextProblem::TooManyMoves:
      return "the game has more than " + number + " moves";
  }
  return "the text cannot be read";
}

}  // namespace

std::string DescribeTextError(const TextError& error) {
  std::string text = error.line > 0 ? "line " + std::to_string(error.line) + ": " : "";
  if (error.fenTag) text += "FEN " + InQuotes(*error.fenTag) + ": ";
  return text + Text(error);
}
