// A peer that does not play by the rules, written on raw sockets: records whose counts
// or squares do not fit, moves that are not legal here, a text without its end byte,
// and records cut in pieces or run together by the stream. Our client plays black.

#include <gtest/gtest.h>

#include "app/localised_texts.h"
#include "board_fixture.h"
#include "engine/position.h"
#include "net/ui/chat_log_dlg.h"
#include "net/ui/internet_game.h"
#include "net_test_support.h"

namespace {

struct HostilePeer : ::testing::Test {
  void SetUp() override {
    g_language = English;
    InternetSettings settings;
    settings.mode = InternetSettings::kClient;
    settings.port = peer.Listen();
    settings.address = QStringLiteral("127.0.0.1");
    settings.name = QStringLiteral("BLACKS");
    QString error;
    game = CInternetGame::Start(host, settings, error);
    ASSERT_TRUE(game);
    ASSERT_TRUE(peer.Accept());
  }
  int InvalidLines() const { return static_cast<int>(game->chatLog().m_log.count("Invalid move received")); }

  RawPeer peer;
  TestHost host;
  std::unique_ptr<CInternetGame> game;
};

}  // namespace

TEST_F(HostilePeer, MovesThatDoNotFitOrAreNotLegalHereAreNotPlayed) {
  const Board opening = OpeningBoard(kBlack);
  ASSERT_EQ(host.game.m_board, opening);
  const struct {
    const char* what;
    std::string record;
  } cases[] = {
      {"more pairs than the record holds",
       [] {
         std::string r = RawMoveRecord({{6, 1}, {5, 0}});
         r[1] = 30, r[2] = 20;
         return r;
       }()},
      {"one square", RawMoveRecord({{6, 1}})},
      {"a square off the board once turned", RawMoveRecord({{6, 1}, {10, 0}})},
      {"a negative byte", RawMoveRecord({{6, 1}, {-1, 0}})},
      {"a man two rows ahead", RawMoveRecord({{6, 1}, {4, 1}})},
      {"a black man of ours", RawMoveRecord({{3, 2}, {4, 3}})},
      {"a capture that takes nothing there", RawMoveRecord({{6, 1}, {4, 3}}, {{5, 2}})},
      {"the right squares but a piece too many taken", RawMoveRecord({{6, 1}, {5, 0}}, {{5, 2}})},
  };
  int expected = 0;
  for (const auto& c : cases) {
    peer.Send(c.record);
    ++expected;
    EXPECT_TRUE(WaitUntil([&] { return InvalidLines() == expected; })) << c.what;
    EXPECT_EQ(host.game.m_board, opening) << c.what;
    EXPECT_EQ(host.game.m_sideToMove, kWhite) << c.what;
  }
  EXPECT_TRUE(game->chatLog().m_log.endsWith("*** Invalid move received: not played ***\n"));
}

TEST_F(HostilePeer, RecordsCutInPiecesAndRunTogetherArriveWhole) {
  // White's (6,1)-(5,0) and (6,3)-(5,4) in one stream with a chat line between them,
  // sent in pieces of 7 bytes that cut every record.
  const std::string stream =
      RawMoveRecord({{6, 1}, {5, 0}}) + RawTextRecord("WHITES>>  hi") + RawMoveRecord({{6, 3}, {5, 4}});
  for (std::size_t at = 0; at < stream.size(); at += 7) peer.Send(stream.substr(at, 7));
  ASSERT_TRUE(WaitUntil([&] { return host.game.m_board.at(4, 5) == kWhiteMan; }));
  EXPECT_EQ(host.game.m_board.at(4, 9), kWhiteMan);  // both played, each turned by half a turn
  EXPECT_EQ(host.game.m_board.at(3, 8), kEmpty);
  EXPECT_EQ(host.game.m_board.at(3, 6), kEmpty);
  // A move that arrives while it is the local player's turn is played all the same.
  EXPECT_EQ(host.game.m_sideToMove, kBlack);
  EXPECT_EQ(game->chatLog().m_log, "WHITES>>  hi\n");
  EXPECT_EQ(InvalidLines(), 0);
}

TEST_F(HostilePeer, ATextWithoutItsEndByteIsCut) {
  std::string noEnd(1024, 'z');
  noEnd[0] = 'm';
  peer.Send(noEnd + RawTextRecord("next"));
  ASSERT_TRUE(WaitUntil([&] { return game->chatLog().m_log.endsWith("next\n"); }));
  EXPECT_EQ(game->chatLog().m_log, QString(1022, QLatin1Char('z')) + "\nnext\n");
}

// The client's own records, byte for byte as the other program reads them.
TEST_F(HostilePeer, TheClientSendsRecordsTheOtherProgramReads) {
  peer.Send(RawMoveRecord({{6, 1}, {5, 0}}));
  ASSERT_TRUE(WaitUntil([&] { return host.game.m_sideToMove == kBlack; }));
  host.Play(MakePath({{6, 1}, {5, 2}}));
  const std::string move = peer.Receive(88);
  std::string expected(88, '\0');
  expected.replace(0, 7, std::string{'j', 2, 0, 6, 1, 5, 2});
  EXPECT_EQ(move, expected);
}
