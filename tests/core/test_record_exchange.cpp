// The game in play as a PDN game (the players' names and the result) and a game set up
// from another program's PDN or FEN.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fen_fixture.h"
#include "game/record_exchange.h"

namespace {

std::string Tag(const PdnGame& game, const std::string& name) {
  for (const auto& [tag, value] : game.tags)
    if (tag == name) return value;
  return "<none>";
}

// The other side of a game over the network is named where its name is known (a program
// over DXP), in mode 2 or in the finished game left in mode 1.
TEST(RecordExchange, NamesThePersonAndTheComputerOrTheOtherPlayer) {
  const struct {
    int mode;
    char human;
    const char* person;
    std::optional<std::string> remote;
    const char* white;
    const char* black;
    const char* event;
  } cases[] = {
      {1, kWhite, "", std::nullopt, "?", "Corvane level 7", "Corvane game"},
      {1, kBlack, "Anna", std::nullopt, "Corvane level 7", "Anna", "Corvane game"},
      {2, kWhite, "Bob", std::nullopt, "Bob", "?", "Corvane internet game"},
      {2, kBlack, "", std::nullopt, "?", "?", "Corvane internet game"},
      {2, kBlack, "Anna", "Flash 4.0", "Flash 4.0", "Anna", "Corvane internet game"},
      {1, kWhite, "Anna", "Flash 4.0", "Anna", "Flash 4.0", "Corvane internet game"},
      {2, kWhite, "Anna", "", "Anna", "?", "Corvane internet game"},
  };
  for (const auto& c : cases) {
    GameState game;
    game.m_gameMode = c.mode;
    game.m_humanColour = c.human;
    game.m_level = 7;
    const PdnGame pdn = RecordAsPdn(GameRecord{}, game, c.person, c.remote);
    EXPECT_EQ(Tag(pdn, "White"), c.white) << c.mode << c.human << c.remote.value_or("-");
    EXPECT_EQ(Tag(pdn, "Black"), c.black) << c.mode << c.human << c.remote.value_or("-");
    EXPECT_EQ(Tag(pdn, "Event"), c.event);
    EXPECT_EQ(Tag(pdn, "GameType"), "20");
  }
}

// The side to move without a move has lost; any other game is still in progress.
TEST(RecordExchange, TheResultFollowsThePresentPosition) {
  const struct {
    const char* fen;
    const char* result;
  } cases[] = {
      {"W:W31-50:B1-20", "*"}, {"W:W:B1", "0-2"},  // white has nothing left
      {"B:W46:BK5", "*"},                          // a black king still moves
      {"B:W10,14:B5", "2-0"},                      // black's man on 5 is blocked: 14 stops it taking 10
      {"W:W46:B41,37", "0-2"},                     // white's man on 46 is blocked, 41 cannot be taken
  };
  for (const auto& c : cases) {
    const GameRecord record(Fen(c.fen));
    EXPECT_EQ(RecordResult(record), c.result) << c.fen;
    GameState game;
    EXPECT_EQ(RecordAsPdn(record, game, "").result, c.result) << c.fen;
    EXPECT_EQ(Tag(RecordAsPdn(record, game, ""), "Result"), c.result) << c.fen;
  }
}

// The moves before the point chosen, from the PDN's own start; a point past the end is
// the end.
TEST(RecordExchange, ARecordUpToAMoveHoldsThePdnsMovesBeforeIt) {
  PdnGame pdn;
  pdn.start = Fen("B:W31-50:B1-20");
  StandardPosition position = pdn.start;
  for (int i = 0; i < 5; ++i) {
    pdn.moves.push_back(position.LegalMoves().front());
    position.Play(pdn.moves.back());
  }
  for (std::size_t ply : {0u, 3u, 5u, 9u}) {
    const GameRecord record = RecordUpTo(pdn, ply);
    const std::size_t kept = std::min<std::size_t>(ply, 5);
    EXPECT_EQ(record.start(), pdn.start);
    ASSERT_EQ(record.size(), kept);
    EXPECT_TRUE(std::equal(record.moves().begin(), record.moves().end(), pdn.moves.begin())) << ply;
  }
  EXPECT_EQ(RecordUpTo(pdn, 5).present(), position);
}

// The person takes the side to move on a board laid out for that colour; the level,
// style and skin in use stay, and the rows of captured pieces start empty.
TEST(RecordExchange, ASetUpGameGivesThePersonTheSideToMove) {
  GameState current;
  current.m_level = 9;
  current.m_aggressivity = 'a';
  current.m_defence = 'd';
  current.m_takenByHuman = "NN";
  for (const char* fen : {"W:W28,K10:B19,22", "B:W28,K10:B19,22"}) {
    const StandardPosition position = Fen(fen);
    const SavedGame saved = SetUpAt(position, current, 6);
    EXPECT_EQ(saved.humanColour, position.sideToMove) << fen;
    EXPECT_EQ(StandardPositionOf(saved.board, saved.humanColour, position.sideToMove), position) << fen;
    EXPECT_EQ(saved.level, 9);
    EXPECT_EQ(saved.aggressivity, 'a');
    EXPECT_EQ(saved.defence, 'd');
    EXPECT_EQ(saved.skin, 6);
    EXPECT_TRUE(saved.takenByHuman.empty());
    EXPECT_TRUE(saved.takenByOpponent.empty());
  }
}

}  // namespace
