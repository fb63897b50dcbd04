// The record of the game in play: numbering from either side, the texts PDN writes,
// taking moves back and the positions it walks through.

#include <gtest/gtest.h>

#include <string>

#include "fen_fixture.h"
#include "game/game_record.h"

namespace {

// Plays the last legal move `plies` times, so that long and ambiguous captures come up.
GameRecord PlayLastMoves(const StandardPosition& start, int plies) {
  GameRecord record(start);
  for (int i = 0; i < plies && !record.present().LegalMoves().empty(); ++i)
    record.Append(record.present().LegalMoves().back());
  return record;
}

TEST(GameRecord, NumbersMovesInPairsFromTheSideThatStarted) {
  const GameRecord fromWhite = PlayLastMoves(StandardPosition{}, 3);
  const GameRecord fromBlack = PlayLastMoves(Fen("B:W31-50:B1-20"), 3);
  const int whiteNumbers[] = {1, 1, 2};
  const int blackNumbers[] = {1, 2, 2};
  for (std::size_t ply = 0; ply < 3; ++ply) {
    EXPECT_EQ(fromWhite.MoveNumber(ply), whiteNumbers[ply]) << ply;
    EXPECT_EQ(fromWhite.IsWhiteMove(ply), ply != 1) << ply;
    EXPECT_EQ(fromBlack.MoveNumber(ply), blackNumbers[ply]) << ply;
    EXPECT_EQ(fromBlack.IsWhiteMove(ply), ply == 1) << ply;
  }
  EXPECT_EQ(fromWhite.MoveText(0), "35-30");
}

TEST(GameRecord, WritesCapturesAsPdnAndReadsBackThroughIt) {
  // The king on 2 has two captures from 2 to 21 taking different men: written in full.
  GameRecord record(Fen("W:WK2:B1,8,27,33,34,39,40"));
  record.Append(record.present().LegalMoves().back());
  EXPECT_NE(record.MoveText(0).find('x'), std::string::npos);
  EXPECT_GT(record.MoveText(0).size(), std::string("2x21").size()) << record.MoveText(0);

  const GameRecord game = PlayLastMoves(StandardPosition{}, 80);
  PdnGame read;
  std::string error;
  ASSERT_TRUE(ReadPdn(WritePdn(game.AsPdn({{"Event", "x"}}, "*")), read, error)) << error;
  EXPECT_EQ(read.moves, game.moves());
  EXPECT_EQ(read.start, game.start());
}

TEST(GameRecord, TakingMovesBackReturnsToTheEarlierPositions) {
  GameRecord record = PlayLastMoves(StandardPosition{}, 40);
  const GameRecord shorter = PlayLastMoves(StandardPosition{}, 25);
  EXPECT_EQ(record.PositionAt(25), shorter.present());
  EXPECT_EQ(record.PositionAt(0), StandardPosition{});
  EXPECT_EQ(record.PositionAt(record.size()), record.present());
  record.DropNewest(15);
  EXPECT_EQ(record.present(), shorter.present());
  EXPECT_EQ(record.moves(), shorter.moves());
  EXPECT_EQ(record.MoveText(24), shorter.MoveText(24));
  record.DropNewest(100);
  EXPECT_EQ(record.size(), 0u);
  EXPECT_EQ(record.present(), StandardPosition{});
}

}  // namespace
