// Why a PDN game, a FEN or a move was refused: the code and what it names, which the
// window says in the interface language, and the English the command-line tool and the
// Hub print.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/text_problem.h"
#include "game/fen.h"
#include "game/pdn.h"

namespace {

enum class Reader { Pdn, Fen };

struct BadText {
  Reader reader;
  std::string text;
  TextProblem problem;
  int line;
  long long number;
  std::string quoted;
  std::optional<std::string> fenTag;
  std::string english;
};

constexpr std::size_t kOneMove = 1;

TextError Expected(const BadText& c) {
  TextError error(c.problem, c.number, c.quoted);
  error.line = c.line;
  error.fenTag = c.fenTag;
  return error;
}

// What the reader says of the text, as its code and in English.
std::pair<TextError, std::string> Refusal(const BadText& c) {
  TextError error;
  std::string english;
  bool read = false;
  if (c.reader == Reader::Fen) {
    StandardPosition position;
    read = ParseFen(c.text, position, error) || ParseFen(c.text, position, english);
  } else {
    // The game of more than one move is read by a reader that takes one.
    const std::size_t most =
        c.problem == TextProblem::TooManyMoves ? kOneMove : std::numeric_limits<std::size_t>::max();
    PdnGame game;
    read = ReadPdn(c.text, game, error, most) || ReadPdn(c.text, game, english, most);
  }
  EXPECT_FALSE(read) << c.text;
  return {error, english};
}

}  // namespace

TEST(TextProblems, EachBadTextGivesItsCodeWhatItNamesAndItsEnglishReason) {
  using P = TextProblem;
  using R = Reader;
  const std::optional<std::string> none;
  const BadText cases[] = {
      {R::Pdn, "", P::NoGame, 0, 0, "", none, "no game found"},
      {R::Pdn, "   \n% only a comment\n", P::NoGame, 0, 0, "", none, "no game found"},
      {R::Pdn, "[Event \"x\"]\n1. 32-28 {never\nclosed\n19-23 2-0", P::UnclosedComment, 2, 0, "", none,
       "line 2: a comment opened with \"{\" is not closed with \"}\""},
      {R::Pdn, "1. 32-28 /W:W31-50:B1-20/ 19-23", P::SetUpInGame, 1, 0, "", none,
       "line 1: set-ups inside a game are not supported"},
      {R::Pdn, "1. 32-28 & 19-23", P::Unexpected, 1, 0, "&", none, "line 1: unexpected \"&\""},
      {R::Pdn, "1. 32-28 (19-23", P::UnclosedVariation, 1, 0, "", none,
       "line 1: a variation is not closed with \")\""},
      {R::Pdn, "[ \"x\"]", P::TagForm, 1, 0, "", none, "line 1: a tag is written [Name \"value\"]"},
      {R::Pdn, "[Event \"unclosed]\n", P::UnclosedTagValue, 1, 0, "Event", none,
       "line 1: the value of tag Event is not closed"},
      {R::Pdn, "[Event \"x\"\n1. 32-28", P::UnclosedTag, 1, 0, "Event", none,
       "line 1: tag Event is not closed with \"]\""},
      {R::Pdn, "[GameType \"21\"]\n1. 11-15", P::GameType, 1, 0, "21", none,
       "line 1: GameType 21 is not international draughts (20)"},
      {R::Pdn, "[Event \"x\"]\n[Result \"3-0\"]\n1. 32-28", P::ResultTag, 2, 0, "3-0", none,
       "line 2: Result \"3-0\" is none of 2-0, 0-2, 1-1 and *"},
      {R::Pdn, "1. 32-28a", P::NotAMove, 1, 0, "32-28a", none, "line 1: \"32-28a\" is not a move"},
      {R::Pdn, "1. 32-28 19-23 *", P::TooManyMoves, 1, 1, "", none, "line 1: the game has more than 1 moves"},
      {R::Pdn, "\n\n1. 32-27 19-23 2. 27-20", P::IllegalMove, 3, 0, "27-20", none,
       "line 3: move 27-20 is not legal here"},
      {R::Pdn, "[FEN \"W:WK2:B1,8,27,33,34,39,40\"]\n1. 2x21", P::AmbiguousMove, 2, 0, "2x21", none,
       "line 2: move 2x21 is ambiguous"},
      {R::Pdn, "1. 51-46", P::NotSquares, 1, 0, "51-46", none,
       "line 1: \"51-46\" is not a move (squares 1 to 50 joined by - or x)"},
      // A FEN tag's problem is the FEN's, on the tag's line.
      {R::Pdn, "[Event \"x\"]\n[FEN \"W:W31-51\"]", P::BadRange, 2, 31, "", "W:W31-51",
       "line 2: FEN \"W:W31-51\": bad range of squares after 31"},
      {R::Pdn, "[FEN \"W:W1:Bx\"]", P::NoSquareNumber, 1, 0, "x", "W:W1:Bx",
       "line 1: FEN \"W:W1:Bx\": expected a square number from 1 to 50 at \"x\""},
      {R::Pdn, "[FEN \"\"]", P::NoSideToMove, 1, 0, "", "",
       "line 1: FEN \"\": a FEN starts with the side to move, W or B"},
      {R::Fen, "X:W1", P::NoSideToMove, 0, 0, "", none, "a FEN starts with the side to move, W or B"},
      {R::Fen, "W;W1", P::Unexpected, 0, 0, ";W1", none, "unexpected \";W1\""},
      {R::Fen, "W:W31\n-50", P::Unexpected, 0, 0, "\n-50", none, "unexpected \"\n-50\""},
      {R::Fen, "W:X1", P::SectionKind, 0, 0, "", none,
       "each section after \":\" starts with a colour, W or B, or is a count, H or F"},
      {R::Fen, "W:W1:W2", P::WhiteTwice, 0, 0, "", none, "the section of white comes twice"},
      {R::Fen, "W:B1:B2", P::BlackTwice, 0, 0, "", none, "the section of black comes twice"},
      {R::Fen, "W:W1:H0:H1", P::PliesCountTwice, 0, 0, "", none,
       "the count of plies without a capture (H) comes twice"},
      {R::Fen, "W:F1:F2", P::MoveNumberTwice, 0, 0, "", none, "the number of the move (F) comes twice"},
      {R::Fen, "W:W1:Hx", P::PliesCountNotNumber, 0, 0, "x", none,
       "the count of plies without a capture (H) must be a number, not \"x\""},
      {R::Fen, "W:W1:F1a", P::MoveNumberNotNumber, 0, 0, "1a", none,
       "the number of the move (F) must be a number, not \"1a\""},
      {R::Fen, "W:W0,5", P::NoSquareNumber, 0, 0, ",5", none,
       "expected a square number from 1 to 50 at \",5\""},  // quoted from past the bad number
      {R::Fen, "W:W3-1", P::BadRange, 0, 3, "", none, "bad range of squares after 3"},
      {R::Fen, "W:W1,1", P::SquareTwice, 0, 1, "", none, "square 1 is given twice"},
      {R::Fen, "W:W1-3:B2", P::SquareTwice, 0, 2, "", none, "square 2 is given twice"},
  };
  for (const BadText& c : cases) {
    const auto [error, english] = Refusal(c);
    EXPECT_EQ(error, Expected(c)) << c.text << ": " << DescribeTextError(error);
    EXPECT_EQ(english, c.english) << c.text;
    EXPECT_EQ(DescribeTextError(error), english) << c.text;
  }
}
