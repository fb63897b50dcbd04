// PDN games: written and read back move for move, read from the forms other programs
// write, and refused with a reason when they are not a game of international draughts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notation.h"
#include "game/fen.h"
#include "game/pdn.h"
#include "hostile_files.h"

namespace {

// Plays `plies` moves from `start`, each time the last legal move (so that captures of
// several pieces, and the ambiguous ones, come up), and stops when a side cannot move.
PdnGame PlayLastMoves(const StandardPosition& start, int plies) {
  PdnGame game;
  game.start = start;
  StandardPosition position = start;
  for (int i = 0; i < plies; ++i) {
    const PathList legal = position.LegalMoves();
    if (legal.empty()) break;
    game.moves.push_back(legal.back());
    position.Play(legal.back());
  }
  return game;
}

std::vector<std::string> HubTexts(const std::vector<Path>& moves) {
  std::vector<std::string> texts;
  for (const Path& move : moves) texts.push_back(FormatHubMove(move, kWhite));
  return texts;
}

StandardPosition Fen(const std::string& text) {
  StandardPosition position;
  std::string error;
  EXPECT_TRUE(ParseFen(text, position, error)) << text << ": " << error;
  return position;
}

TEST(Pdn, WrittenGamesReadBackIntoTheSameMoves) {
  struct Case {
    std::string fen;
    int plies;
    std::string expectedStart;  // how the movetext begins
  };
  const std::vector<Case> cases = {{"W:W31-50:B1-20", 60, "1. 35-30 "},
                                   {"B:W31-50:B1-20", 7, "1... 20-24 2. 35-30 "},
                                   {"W:WK2:B1,8,27,33,34,39,40", 3, "1. 2x24x38x16 "}};
  for (const Case& c : cases) {
    PdnGame game = PlayLastMoves(Fen(c.fen), c.plies);
    game.tags = {{"Event", "Test \"quoted\""}, {"Result", "*"}, {"GameType", "20"}};
    const std::string text = WritePdn(game);
    const bool opening = c.fen == "W:W31-50:B1-20";
    EXPECT_EQ(text.find("[SetUp \"1\"]\n[FEN \"" + c.fen + "\"]\n") != std::string::npos, !opening) << text;
    EXPECT_NE(text.find("\n\n" + c.expectedStart), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 3), " *\n");
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      EXPECT_LT(end - start, 80u) << text;

    PdnGame read;
    std::string error;
    ASSERT_TRUE(ReadPdn(text, read, error)) << error << "\n" << text;
    EXPECT_EQ(read.start, game.start);
    EXPECT_EQ(HubTexts(read.moves), HubTexts(game.moves));
    EXPECT_EQ(read.result, "*");
    EXPECT_EQ(read.tags, game.tags);
  }
}

TEST(Pdn, ReadsCommentsVariationsAndAnnotations) {
  const std::string text =
      "% a line the program skips\n"
      "[Event \"Club\"]\n"
      "[White \"A\"] [Black \"B\"]\n"
      "[Result \"2-0\"]\n\n"
      "1. 32-28 {the centre} 19-23! 2.28x19 14x23 (2... 13x24 $2 3. 34-30) 3. 33-28?! ; a remark\n"
      "3... 23x32 4. 37x28 2-0\n"
      "[Event \"the next game\"]\n1. 31-26 *\n";
  PdnGame game;
  std::string error;
  ASSERT_TRUE(ReadPdn(text, game, error)) << error;
  EXPECT_EQ(HubTexts(game.moves), (std::vector<std::string>{"32-28", "19-23", "28x19x23", "14x23x19", "33-28",
                                                            "23x32x28", "37x28x32"}));
  EXPECT_EQ(game.result, "2-0");
  EXPECT_EQ(game.tags.size(), 4u);
  EXPECT_EQ(game.start, StandardPosition{});
}

TEST(Pdn, RefusesWhatIsNotAGameOfOurs) {
  const std::vector<std::string> bad = {
      "",
      "1. 32-27 19-23 2. 27-20",                       // 27-20 is no move of a man on 27
      "1. 32-28 19-23 2. 34-30",                       // white must take
      "[GameType \"21\"]\n1. 11-15",                   // English draughts
      "[FEN \"W:W31-51\"]",                            // not a position
      "[Event \"unclosed]\n",                          // a tag value without its end
      "[Event \"x\"\n1. 32-28",                        // a tag without "]"
      "1. 32-28 (19-23",                               // a variation without its end
      "1. 32-28 /W:W31-50:B1-20/ 19-23",               // a set-up inside the game
      "1. 32-28 & 19-23",                              // not PDN at all
      "[FEN \"W:WK2:B1,8,27,33,34,39,40\"]\n1. 2x21",  // two different captures
      "[Result \"3-0\"]\n1. 32-28",                    // no result of draughts
      "[Result \"white won\"]\n1. 32-28",
      "1. 32-28 {a comment that swallows\n19-23 2-0",  // a comment without its end
      "1. 32-28 (19-23 {inside a variation) 2-0",
  };
  for (const std::string& text : bad) {
    PdnGame game;
    std::string error;
    EXPECT_FALSE(ReadPdn(text, game, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  PdnGame game;
  std::string error;
  ReadPdn("[Event \"x\"]\n\n1. 32-28 19-23\n2. 34-30", game, error);
  EXPECT_EQ(error.substr(0, 7), "line 4:") << error;
  ReadPdn("[Event \"x\"]\n1. 32-28 {never\nclosed\n19-23 2-0", game, error);
  EXPECT_EQ(error, "line 2: a comment opened with \"{\" is not closed with \"}\"");
  ReadPdn("[Event \"x\"]\n[Result \"2-0 \"]\n1. 32-28", game, error);
  EXPECT_EQ(error, "line 2: Result \"2-0 \" is none of 2-0, 0-2, 1-1 and *");
}

// A reader that bounds the moves takes a game of that many and refuses one more, before
// it is checked against the rules.
TEST(Pdn, AGameLongerThanTheBoundIsRefused) {
  const std::string fourPlies = "1. 32-28 19-23 2. 28x19 14x23";
  PdnGame game;
  std::string error;
  EXPECT_TRUE(ReadPdn(fourPlies + " *", game, error, 4)) << error;
  EXPECT_EQ(game.moves.size(), 4u);
  EXPECT_FALSE(ReadPdn(fourPlies + " 3. 33-29 *", game, error, 3));
  EXPECT_EQ(error, "line 1: the game has more than 3 moves");
  EXPECT_FALSE(ReadPdn(fourPlies + " 3. 50-44 *", game, error, 4));
  EXPECT_EQ(error, "line 1: the game has more than 4 moves");
}

// A PDN file may be a whole collection, so its bound is larger than a saved game's; what
// is not a regular file is refused unread all the same.
TEST(Pdn, HostileFilesAreRefusedWithTheirReason) {
  const HostileFiles files;
  const std::string game = files.File("game.pdn", "1. 32-28 19-23 *\n");  // 17 bytes
  const struct {
    std::string path;
    std::size_t bound;
    const char* says;
  } cases[] = {
      {HostileFiles::endless(), kMaxPdnBytes, "not a regular file"},
      {files.fifo(), kMaxPdnBytes, "not a regular file"},
      {files.folder(), kMaxPdnBytes, "folder"},
      {files.empty(), kMaxPdnBytes, "empty"},
      {files.missing(), kMaxPdnBytes, "no such file"},
      {game, 16, "larger than 16 bytes"},
  };
  for (const auto& c : cases) {
    PdnGame read;
    std::string error;
    EXPECT_FALSE(ReadPdnFile(c.path, read, error, c.bound)) << c.path;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
  }
  PdnGame read;
  std::string error;
  ASSERT_TRUE(ReadPdnFile(game, read, error, 17)) << error;
  EXPECT_EQ(read.moves.size(), 2u);
}

}  // namespace
