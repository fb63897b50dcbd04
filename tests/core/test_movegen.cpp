// Moves of one piece and the legal moves of a side. Orders are checked exactly: the
// computer plays the first of equal moves and the mouse takes the first matching path.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/movegen.h"
#include "engine/notation.h"

namespace {

std::vector<std::string> Texts(const PathList& paths) {
  std::vector<std::string> texts;
  for (const Path& p : paths) texts.push_back(FormatPath(p));
  return texts;
}

// The piece moves of the piece on (row, col), before the maximum-capture rule.
std::vector<std::string> PieceMoves(const Board& board, int row, int col, char side, char human = kWhite) {
  const char code = board.at(row, col);
  const Cell cell{code == kWhiteKing || code == kBlackKing ? kKingTag : kManTag, row, col};
  PathList out;
  MoveGenerator(human).GeneratePieceMoves(cell, board, side, out);
  for (const Path& p : out) {
    EXPECT_EQ(p.value, static_cast<int>(p.taken.size()));
    EXPECT_TRUE(p.taken.empty() ? p.squares.size() == 2 : p.squares.size() == p.taken.size() + 1);
  }
  return Texts(out);
}

std::vector<std::string> LegalMoves(const Board& board, char side, char human = kWhite) {
  const GameState game = GameOn(board, human, side);
  return Texts(MoveGenerator(human).GenerateMoves(game.m_whitePieces, game.m_blackPieces, board, side));
}

using Moves = std::vector<std::string>;

TEST(LegalMoves, OpeningHasNineMovesInListOrder) {
  EXPECT_EQ(LegalMoves(OpeningBoard(kWhite), kWhite),
            (Moves{"61-52", "61-50", "63-54", "63-52", "65-56", "65-54", "67-58", "67-56", "69-58"}));
}

TEST(ManMoves, SimpleMoveFirstThenCapturesInDirectionOrder) {
  const Board board = BoardWith({{5, 4, 'B'}, {4, 3, 'N'}, {6, 5, 'N'}});
  EXPECT_EQ(PieceMoves(board, 5, 4, kWhite), (Moves{"54-45", "54-76x65", "54-32x43"}));
  EXPECT_EQ(LegalMoves(board, kWhite), (Moves{"54-76x65", "54-32x43"}));
}

TEST(ManMoves, BlackManOfTheComputerMovesTowardRowNine) {
  const Board board = BoardWith({{3, 4, 'N'}});
  EXPECT_EQ(PieceMoves(board, 3, 4, kBlack), (Moves{"34-45", "34-43"}));
  // With the human playing black, the same man moves toward row 0.
  EXPECT_EQ(PieceMoves(board, 3, 4, kBlack, kBlack), (Moves{"34-25", "34-23"}));
}

TEST(ManMoves, ZigzagGivesOnlyTheCompleteSequence) {
  const Board board = BoardWith({{9, 0, 'B'}, {8, 1, 'N'}, {6, 1, 'N'}, {4, 1, 'N'}});
  EXPECT_EQ(PieceMoves(board, 9, 0, kWhite), (Moves{"90-72-50-32x81,61,41"}));
}

TEST(ManMoves, LoopReturnsToTheStartSquareAndGoesOn) {
  // Around four pieces back to (5, 4), then on over (6, 5).
  const Board board =
      BoardWith({{5, 4, 'B'}, {4, 3, 'N'}, {2, 3, 'N'}, {2, 5, 'N'}, {4, 5, 'N'}, {6, 5, 'N'}});
  const Moves legal = LegalMoves(board, kWhite);
  ASSERT_FALSE(legal.empty());
  for (const std::string& m : legal) EXPECT_EQ(std::count(m.begin(), m.end(), ',') + 1, 5) << m;
  EXPECT_NE(std::find(legal.begin(), legal.end(), "54-32-14-36-54-76x43,23,25,45,65"), legal.end());
}

TEST(ManMoves, NeverJumpsTheSamePieceTwice) {
  // After taking (6, 5) to (7, 6), the way back over (6, 5) to (5, 4) is refused.
  const Board board = BoardWith({{5, 4, 'B'}, {6, 5, 'N'}});
  EXPECT_EQ(PieceMoves(board, 5, 4, kWhite), (Moves{"54-45", "54-43", "54-76x65"}));
}

TEST(ManMoves, KeepsJumpingAsAManAfterTouchingItsLastRow) {
  // Reaches row 0 over (1, 2) and goes on over (1, 4), still a man: it jumps by two squares
  // only, so the piece on (4, 7), which a king on (2, 5) could take, is out of its reach.
  const Board board = BoardWith({{2, 1, 'B'}, {1, 2, 'N'}, {1, 4, 'N'}, {4, 7, 'N'}});
  EXPECT_EQ(LegalMoves(board, kWhite), (Moves{"21-03-25x12,14"}));
}

TEST(MaximumCapture, TheLongestSequenceWinsWhateverThePiecesTaken) {
  // (9, 0) can take one; (9, 4) can take two in a row: only the two-piece sequence is legal.
  const Board one = BoardWith({{9, 0, 'B'}, {8, 1, 'N'}, {9, 4, 'B'}, {8, 5, 'N'}, {6, 7, 'N'}});
  EXPECT_EQ(LegalMoves(one, kWhite), (Moves{"94-76-58x85,67"}));
  // Two sequences of three, one of them through two kings: both stay, in generation order.
  const Board two = BoardWith({{9, 0, 'B'},
                               {8, 1, 'N'},
                               {6, 1, 'N'},
                               {4, 1, 'N'},
                               {9, 8, 'B'},
                               {8, 7, 'M'},
                               {6, 7, 'M'},
                               {4, 7, 'N'}});
  EXPECT_EQ(LegalMoves(two, kWhite), (Moves{"90-72-50-32x81,61,41", "98-76-58-36x87,67,47"}));
}

TEST(LegalMoves, EmptyWhenTheSideCannotMove) {
  EXPECT_TRUE(LegalMoves(BoardWith({{3, 4, 'N'}}), kWhite).empty());
  // White men blocked by their own men and by black men with no square behind them.
  const Board blocked =
      BoardWith({{9, 0, 'B'}, {8, 1, 'B'}, {7, 0, 'N'}, {7, 2, 'N'}, {6, 3, 'N'}, {6, 1, 'N'}});
  EXPECT_TRUE(LegalMoves(blocked, kWhite).empty());
  // Any side other than black moves white's pieces; not being the human's colour, they
  // move toward row 9.
  EXPECT_EQ(LegalMoves(BoardWith({{6, 1, 'B'}}), 'x'), (Moves{"61-72", "61-70"}));
}

TEST(KingMoves, ByDirectionThenDistanceAndOneCaptureLandingEachOnce) {
  const Board board = BoardWith({{9, 0, 'D'}, {6, 3, 'N'}, {2, 7, 'B'}});
  EXPECT_EQ(PieceMoves(board, 9, 0, kWhite), (Moves{"90-81", "90-72", "90-54x63", "90-45x63", "90-36x63"}));
  EXPECT_EQ(LegalMoves(board, kWhite), (Moves{"90-54x63", "90-45x63", "90-36x63"}));
}

TEST(KingMoves, CannotTakeThePieceInFrontOfAnother) {
  const Board board = BoardWith({{9, 0, 'D'}, {6, 3, 'N'}, {5, 4, 'N'}});
  EXPECT_EQ(PieceMoves(board, 9, 0, kWhite), (Moves{"90-81", "90-72"}));
}

TEST(KingMoves, LandingsInOrderThenContinuationsFromTheFarthestBack) {
  // After taking (7, 2) the king may land on (6, 3), (5, 4) or (4, 5); from each it can take
  // (3, 6) and land on (2, 7), (1, 8) or (0, 9). All nine survive, duplicates of effect kept,
  // continuations of the farthest landing square first.
  const Board board = BoardWith({{9, 0, 'D'}, {7, 2, 'N'}, {3, 6, 'N'}});
  EXPECT_EQ(PieceMoves(board, 9, 0, kWhite),
            (Moves{"90-81", "90-63x72", "90-54x72", "90-45x72", "90-45-27x72,36", "90-45-18x72,36",
                   "90-45-09x72,36", "90-54-27x72,36", "90-54-18x72,36", "90-54-09x72,36", "90-63-27x72,36",
                   "90-63-18x72,36", "90-63-09x72,36"}));
}

TEST(KingMoves, TurnsToEitherSideFromItsLandingSquare) {
  // After taking (7, 2) and landing on (6, 3), the first turn (-1, -1) takes (4, 1) and the
  // second turn (+1, +1) takes (8, 5); the landings further along the line turn to nothing.
  const Board board = BoardWith({{9, 0, 'D'}, {7, 2, 'N'}, {4, 1, 'N'}, {8, 5, 'N'}});
  EXPECT_EQ(PieceMoves(board, 9, 0, kWhite),
            (Moves{"90-81", "90-63x72", "90-54x72", "90-45x72", "90-36x72", "90-27x72", "90-18x72",
                   "90-09x72", "90-63-30x72,41", "90-63-96x72,85"}));
}

TEST(KingMoves, GoesRoundALoopBackToItsStartButNeverTakesAPieceTwice) {
  // Four pieces around (6, 3)... the king can take all four either way round and come back to
  // (8, 3), but the piece it took first still stands in the way and cannot be taken again.
  const Board board = BoardWith({{8, 3, 'D'}, {7, 4, 'N'}, {5, 4, 'N'}, {5, 2, 'N'}, {7, 2, 'N'}});
  EXPECT_EQ(LegalMoves(board, kWhite), (Moves{"83-65-43-61-83x74,54,52,72", "83-65-43-61-94x74,54,52,72",
                                              "83-61-43-65-83x72,52,54,74", "83-61-43-65-92x72,52,54,74"}));
}

TEST(KingMoves, CrossesItsOwnStartSquareInATurn) {
  // The last turn, from (9, 4) toward (5, 0), runs over the square the king started from.
  const Board board = BoardWith({{7, 2, 'D'}, {6, 3, 'N'}, {6, 5, 'N'}, {8, 5, 'N'}, {6, 1, 'N'}});
  EXPECT_EQ(LegalMoves(board, kWhite), (Moves{"72-54-76-94-50x63,65,85,61"}));
}

}  // namespace
