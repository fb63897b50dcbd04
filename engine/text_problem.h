#pragma once
// Why a text in the standard notation was refused (a move, a FEN, a PDN game), as a code,
// the place and what the reason names: the command-line tool and the Hub say it in
// English (DescribeTextError), the window in the interface language from its own table,
// whose items follow the order of the codes.

#include <optional>
#include <string>
#include <string_view>

enum class TextProblem {
  // A move (engine/notation.h); `quoted`: the move's text.
  NotSquares,     // not squares 1 to 50 joined by "-" or "x"
  AmbiguousMove,  // names legal moves that take different pieces
  IllegalMove,    // names no legal move
  // A FEN (game/fen.h).
  NoSideToMove,         // does not start with W or B
  SectionKind,          // a section after ":" that is none of W, B, H and F
  WhiteTwice,           // two sections of white
  BlackTwice,           // two sections of black
  PliesCountTwice,      // two counts H
  MoveNumberTwice,      // two counts F
  PliesCountNotNumber,  // `quoted`: the text from the count on
  MoveNumberNotNumber,  // `quoted`: the text from the count on
  NoSquareNumber,       // `quoted`: the text from where a square number was expected
  BadRange,             // `number`: the range's first square
  SquareTwice,          // `number`: the square
  Unexpected,           // `quoted`: in a FEN the text left over, in a PDN game the character
  // A PDN game (game/pdn.h); every problem but NoGame has its `line`.
  NoGame,             // neither a tag, a move nor a result
  UnclosedComment,    // a "{" without its "}"
  SetUpInGame,        // a set-up between "/" inside the moves
  UnclosedVariation,  // a "(" without its ")"
  TagForm,            // a "[" not followed by a name and a quoted value
  UnclosedTagValue,   // `quoted`: the tag's name
  UnclosedTag,        // `quoted`: the tag's name
  GameType,           // `quoted`: the GameType tag's value
  ResultTag,          // `quoted`: the Result tag's value
  NotAMove,           // `quoted`: the word read as a move, up to the character that ends it
  TooManyMoves,       // `number`: the most moves the reader takes
};
inline constexpr int kTextProblemCount = static_cast<int>(TextProblem::TooManyMoves) + 1;

struct TextError {
  TextError() = default;
  explicit TextError(TextProblem what, long long figure = 0, std::string_view input = {})
      : problem(what), number(figure), quoted(input) {}

  TextProblem problem = TextProblem::NoGame;
  int line = 0;          // the line of a PDN text the fault is on; 0 for a FEN or a move alone
  long long number = 0;  // the figure the problem's text names, where it names one
  std::string quoted;    // the input the problem's text names, as given
  // Set when the fault is in the FEN tag of a PDN game: the tag's value.
  std::optional<std::string> fenTag;

  friend bool operator==(const TextError&, const TextError&) = default;
};

// The reason in English, as "line 4: move 28x17 is not legal here" or
// "line 1: FEN "W:W31-51": bad range of squares after 31".
std::string DescribeTextError(const TextError& error);
