// The game's record as the flow keeps it: every move carried out, in the standard
// orientation whichever colour the person plays, the moves a take-back undoes dropped,
// and a new start at a new game, a loaded position and an internet game.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "engine/movegen.h"
#include "engine/square_numbers.h"
#include "fen_fixture.h"
#include "flow_fakes.h"

namespace {

// What the board shows now, in the record's terms.
StandardPosition BoardNow(const GameState& game) {
  return StandardPositionOf(game.m_board, game.m_humanColour, game.m_sideToMove);
}

// The person's move between two numbered squares, carried out with the reply to it.
void PlayNumbers(FlowFixture& f, int from, int to) {
  const char human = f.game.m_humanColour;
  f.Play(*SquareOfNumber(from, human), *SquareOfNumber(to, human));
}

void PlayFirstMove(FlowFixture& f) {
  const Path move = f.game.m_legalMoves.at(0);
  f.Play(move.squares.front(), move.squares.back());
}

// A loaded position, the person on the side to move against the computer.
void LoadPosition(FlowFixture& f, const std::string& fen) {
  f.options.m_soundOn = false;
  LoadStandardPosition(f.game, Fen(fen));
  f.flow.RestartRecord();
  f.Repaint();
}

bool IsKing(char code) { return code == kWhiteKing || code == kBlackKing; }

// Across whole games of random moves by the person, the record starts at the opening and
// its present is the board after every turn: no move is missed or written twice.
TEST(FlowRecord, WholeGamesFollowTheBoardMoveByMove) {
  const struct {
    char human;
    unsigned seed;
  } games[] = {{kWhite, 7}, {kBlack, 11}, {kWhite, 23}, {kBlack, 5}};
  bool capture = false, promotion = false;
  for (const auto& g : games) {
    FlowFixture f;
    f.NewQuietGame(g.human);
    std::mt19937 random(g.seed);
    for (int moves = 0; !f.game.m_gameOver && moves < 500; ++moves) {
      ASSERT_EQ(f.flow.record().present(), BoardNow(f.game)) << "seed " << g.seed << " move " << moves;
      const PathList& legal = f.game.m_legalMoves;
      const Path move = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
      f.Play(move.squares.front(), move.squares.back());
    }
    const GameRecord& record = f.flow.record();
    ASSERT_TRUE(f.game.m_gameOver);
    EXPECT_EQ(record.start(), StandardPosition{});
    EXPECT_EQ(record.present().board, BoardNow(f.game).board);
    for (std::size_t ply = 0; ply < record.size(); ++ply) {
      const Path& m = record.moves()[ply];
      capture = capture || !m.taken.empty();
      promotion = promotion || (!IsKing(record.PositionAt(ply).board.at(m.squares.front())) &&
                                IsKing(record.PositionAt(ply + 1).board.at(m.squares.back())));
    }
  }
  EXPECT_TRUE(capture);
  EXPECT_TRUE(promotion);
}

// Loaded positions with the person on either side: the move texts in standard squares,
// the reply after it, numbering from the side that started, and the take-back of both.
TEST(FlowRecord, LoadedPositionsRecordTheMovesInStandardNotation) {
  const struct {
    const char* fen;
    int from, to;
    const char* text;
    bool whiteFirst;
  } cases[] = {
      {"W:W32:B27,5", 32, 21, "32x21", true},      // a man's capture
      {"B:W28,46:B23", 23, 32, "23x32", false},    // the person plays black: a turned board
      {"W:W6:B36", 6, 1, "6-1", true},             // crowned on the far row
      {"W:WK46:B37,27,4", 46, 21, "46x21", true},  // a king's capture of two men
      {"B:W46:BK3", 3, 25, "3-25", false},         // a black king's long move
  };
  for (const auto& c : cases) {
    FlowFixture f;
    LoadPosition(f, c.fen);
    PlayNumbers(f, c.from, c.to);
    const GameRecord& record = f.flow.record();
    ASSERT_EQ(record.size(), 2u) << c.fen;
    EXPECT_EQ(record.start(), Fen(c.fen)) << c.fen;
    EXPECT_EQ(record.MoveText(0), c.text) << c.fen;
    EXPECT_EQ(record.IsWhiteMove(0), c.whiteFirst) << c.fen;
    EXPECT_EQ(record.MoveNumber(1), c.whiteFirst ? 1 : 2) << c.fen;
    EXPECT_EQ(record.present(), BoardNow(f.game)) << c.fen;
    f.flow.OnGoBack();
    EXPECT_EQ(record.size(), 0u) << c.fen;
    EXPECT_EQ(record.present(), Fen(c.fen)) << c.fen;
  }
  FlowFixture crowned;
  LoadPosition(crowned, "W:W6:B36");
  PlayNumbers(crowned, 6, 1);
  EXPECT_EQ(FormatFen(crowned.flow.record().present()), "W:WK1:B41");
}

// Each take-back drops the person's move and the reply to it; a move that ended the game
// had no reply, and the computer's opening move is never taken back.
TEST(FlowRecord, TakeBacksDropExactlyTheMovesTheyUndo) {
  FlowFixture f;
  f.NewQuietGame(kWhite);
  for (int i = 0; i < 3; ++i) PlayFirstMove(f);
  const std::vector<Path> six = f.flow.record().moves();
  ASSERT_EQ(six.size(), 6u);
  f.flow.OnGoBack();
  EXPECT_EQ(f.flow.record().moves(), std::vector<Path>(six.begin(), six.begin() + 4));
  f.flow.OnGoBack();
  f.flow.OnGoBack();
  EXPECT_EQ(f.flow.record().size(), 0u);

  FlowFixture black;
  black.NewQuietGame(kBlack);
  const Path opening = black.flow.record().moves().at(0);
  PlayFirstMove(black);
  EXPECT_EQ(black.flow.record().size(), 3u);
  black.flow.OnGoBack();
  EXPECT_EQ(black.flow.record().moves(), std::vector<Path>{opening});

  const struct {
    const char* fen;
    std::vector<std::pair<int, int>> moves;
    std::size_t recorded, afterTakeBack;
  } ends[] = {
      {"W:W31:B27", {{31, 22}}, 1, 0},             // the person takes the last man: no reply
      {"W:W31:B22", {{31, 27}}, 2, 0},             // the computer takes the last man
      {"W:W15,46:B5", {{46, 41}, {15, 4}}, 3, 2},  // a reply, then the winning capture alone
  };
  for (const auto& end : ends) {
    FlowFixture over;
    LoadPosition(over, end.fen);
    for (const auto& [from, to] : end.moves) PlayNumbers(over, from, to);
    ASSERT_TRUE(over.game.m_gameOver) << end.fen;
    EXPECT_EQ(over.flow.record().size(), end.recorded) << end.fen;
    over.flow.OnGoBack();
    EXPECT_EQ(over.flow.record().size(), end.afterTakeBack) << end.fen;
    EXPECT_EQ(over.flow.record().present().board, BoardNow(over.game).board) << end.fen;
  }
}

// A new game, against the computer or over the internet, starts the record again.
TEST(FlowRecord, NewGamesStartTheRecordAgainAndTellTheListener) {
  FlowFixture f;
  int changes = 0;
  f.flow.SetRecordListener([&] { ++changes; });
  f.flow.ResetGame(1);
  f.Repaint();
  EXPECT_EQ(changes, 1);
  PlayFirstMove(f);
  EXPECT_EQ(changes, 3);
  f.flow.OnGoBack();
  EXPECT_EQ(changes, 4);
  PlayFirstMove(f);
  for (const int mode : {1, 2}) {
    f.flow.ResetGame(mode);
    EXPECT_EQ(f.flow.record().size(), 0u);
    EXPECT_EQ(f.flow.record().start(), StandardPosition{});
  }
}

// An internet game from the side of the client, who plays black: the peer's moves and
// the person's in turn; a peer's move out of turn starts the record where it was played.
TEST(FlowRecord, InternetGameRecordsThePeersMoves) {
  FlowFixture f;
  FakeRemote remote;
  f.flow.SetRemote(&remote);
  f.NewQuietGame(kBlack, 2);
  for (int turn = 0; turn < 6; ++turn) {
    remote.m_arrived = f.game.m_legalMoves.back();
    f.Repaint();
    const Path local = f.game.m_legalMoves.front();
    f.Play(local.squares.front(), local.squares.back());
  }
  const GameRecord& record = f.flow.record();
  EXPECT_EQ(record.size(), 12u);
  EXPECT_EQ(record.start(), StandardPosition{});
  EXPECT_EQ(record.present(), BoardNow(f.game));
  EXPECT_TRUE(f.flow.history().empty());

  for (int outOfTurn = 0; outOfTurn < 2; ++outOfTurn) {
    const PathList whiteMoves = MoveGenerator(kBlack).GenerateMoves(
        f.game.m_whitePieces, f.game.m_blackPieces, f.game.m_board, kWhite);
    remote.m_arrived = whiteMoves.front();
    f.Repaint();
  }
  EXPECT_EQ(record.size(), 1u);
  EXPECT_EQ(record.start().sideToMove, kWhite);
  EXPECT_EQ(record.present().board, BoardNow(f.game).board);
}

}  // namespace
