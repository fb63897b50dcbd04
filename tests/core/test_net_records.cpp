// The records of an internet game: their bytes, the half-turn, texts in Windows-1252,
// records cut or joined by the stream, and records a hostile peer might send.

#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "engine/notation.h"
#include "net/records.h"

namespace {

std::string Bytes(const MoveRecord& r, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i)
    out += std::to_string(static_cast<int>(r[i])) + (i + 1 < to ? "," : "");
  return out;
}

TEST(MoveRecord, SimpleMoveAndItsHalfTurn) {
  const auto record = EncodeMoveMessage(MakePath({{6, 1}, {5, 0}}));
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)[0], 'j');
  EXPECT_EQ(Bytes(*record, 1, 7), "2,0,6,1,5,0");
  for (std::size_t i = 7; i < kMoveRecordBytes; ++i) EXPECT_EQ((*record)[i], 0) << i;
  const auto path = DecodeMoveMessage(record->data());
  ASSERT_TRUE(path);
  EXPECT_EQ(FormatPath(*path), "38-49");
}

TEST(MoveRecord, DoubleCapture) {
  const auto record = EncodeMoveMessage(MakePath({{5, 2}, {3, 4}, {1, 6}}, {{4, 3}, {2, 5}}));
  ASSERT_TRUE(record);
  EXPECT_EQ(Bytes(*record, 1, 13), "3,2,5,2,3,4,1,6,4,3,2,5");
  EXPECT_EQ(FormatPath(*DecodeMoveMessage(record->data())), "47-65-83x56,74");
}

TEST(MoveRecord, TwentyPieceCaptureFillsBytes83And84) {
  Path path;
  path.squares.push_back({9, 0});
  for (int i = 0; i < 20; ++i) {
    path.squares.push_back({i % 2 ? 9 : 7, 2 * (i % 5)});
    path.taken.push_back({8, i % 10});
  }
  const auto record = EncodeMoveMessage(path);
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)[1], 21);
  EXPECT_EQ((*record)[2], 20);
  EXPECT_EQ((*record)[83], 8);
  EXPECT_EQ((*record)[84], 9);
  EXPECT_EQ((*record)[85], 0);
  const auto back = DecodeMoveMessage(record->data());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->taken.size(), 20u);
  EXPECT_EQ(back->taken.back(), (Square{1, 0}));
}

TEST(MoveRecord, RefusesWhatDoesNotFitOrLeavesTheBoard) {
  Path tooLong;
  for (int i = 0; i < 22; ++i) tooLong.squares.push_back({1, 1});
  for (int i = 0; i < 21; ++i) tooLong.taken.push_back({1, 1});
  EXPECT_FALSE(EncodeMoveMessage(tooLong));

  const struct {
    const char* name;
    std::initializer_list<int> bytes;
  } cases[] = {
      {"no squares", {0, 0}},
      {"one square", {1, 0, 5, 5}},
      {"counts beyond the record", {30, 13}},
      {"a row of 10", {2, 0, 10, 1, 5, 0}},
      {"a column of 200", {2, 0, 6, 1, 5, 200}},
      {"a taken square off the board", {2, 1, 6, 1, 4, 3, 12, 2}},
  };
  for (const auto& c : cases) {
    MoveRecord record{};
    record[0] = 'j';
    std::size_t at = 1;
    for (const int b : c.bytes) record[at++] = static_cast<char>(b);
    EXPECT_FALSE(DecodeMoveMessage(record.data())) << c.name;
  }
}

TEST(MoveRecord, OnlyLegalMovesOfTheSideAreAccepted) {
  GameState game;
  game.m_humanColour = kBlack;  // the client: the server's white men stand on rows 0 to 3
  game.ResetGame(2);
  // The server's (6, 1) to (5, 0) arrives as (3, 8) to (4, 9), one of white's moves here.
  EXPECT_TRUE(IsLegalMoveOf(game, kWhite, MakePath({{3, 8}, {4, 9}})));
  EXPECT_FALSE(IsLegalMoveOf(game, kBlack, MakePath({{3, 8}, {4, 9}})));
  EXPECT_FALSE(IsLegalMoveOf(game, kWhite, MakePath({{3, 8}, {5, 6}})));
  EXPECT_FALSE(IsLegalMoveOf(game, kWhite, MakePath({{3, 8}, {4, 9}}, {{4, 9}})));
}

TEST(TextRecord, BytesCutAndEndByte) {
  const TextRecord hello = EncodeTextRecord("BLACKS>>  hello");
  EXPECT_EQ(hello[0], 'm');
  EXPECT_EQ(std::string(hello.data() + 1), "BLACKS>>  hello");
  for (std::size_t i = 16; i < kTextRecordBytes; ++i) EXPECT_EQ(hello[i], 0);
  EXPECT_EQ(DecodeTextRecord(hello.data()), "BLACKS>>  hello");

  const TextRecord cut = EncodeTextRecord(std::string(2000, 'a'));
  EXPECT_EQ(DecodeTextRecord(cut.data()), std::string(1022, 'a'));
  EXPECT_EQ(cut[1023], 0);

  TextRecord noEnd;
  noEnd.fill('z');
  EXPECT_EQ(DecodeTextRecord(noEnd.data()), std::string(1022, 'z'));

  const TextRecord greeting = EncodeRawTextRecord("m CONNECTION with server OK ***\n");
  EXPECT_EQ(DecodeTextRecord(greeting.data()), " CONNECTION with server OK ***\n");
}

TEST(TextRecord, Windows1252BothWays) {
  EXPECT_EQ(Utf8ToCp1252("Dame \xC3\xA0 l'\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"), "Dame \xE0 l'\xE9t\xE9 \x80");
  EXPECT_EQ(Utf8ToCp1252("Stra\xC3\x9F"
                         "e \xE4\xB8\xAD \xF0\x9F\x98\x80"),
            "Stra\xDF"
            "e ? ?");
  EXPECT_EQ(Utf8ToCp1252("bad \xC3 \xFF \xE0\x80\xAF end"), "bad ? ? ? end");
  EXPECT_EQ(Cp1252ToUtf8("Espa\xF1ol \x80 \x9C \x81"), "Espa\xC3\xB1ol \xE2\x82\xAC \xC5\x93 ?");
  const std::string all = [] {
    std::string s;
    for (int c = 1; c < 256; ++c)
      if (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) s += static_cast<char>(c);
    return s;
  }();
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(RecordAssembler, CollectsSplitAndJoinedRecords) {
  const auto move = *EncodeMoveMessage(MakePath({{6, 1}, {5, 0}}));
  const TextRecord text = EncodeTextRecord("hi");
  std::string stream(move.begin(), move.end());
  stream.append(text.begin(), text.end());
  stream.append(move.begin(), move.end());

  RecordAssembler whole;
  const auto all = whole.Feed(stream.data(), stream.size());
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].size(), 88u);
  EXPECT_EQ(all[1].size(), 1024u);
  EXPECT_EQ(whole.pending(), 0u);

  for (const std::size_t piece : {1u, 7u, 87u, 89u, 500u}) {
    RecordAssembler split;
    std::vector<std::string> got;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      for (auto& r : split.Feed(stream.data() + at, std::min(piece, stream.size() - at))) got.push_back(r);
    }
    EXPECT_EQ(got, all) << "pieces of " << piece;
  }
}

}  // namespace
