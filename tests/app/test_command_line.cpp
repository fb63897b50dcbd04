// The saved game named on the command line.

#include <gtest/gtest.h>

#include "app/command_line.h"

TEST(CommandLine, ArgumentsAfterTheProgramAreJoinedBySingleSpaces) {
  EXPECT_EQ(RawCommandLine({"corvane"}), "");
  EXPECT_EQ(RawCommandLine({"corvane", "/home/ann/game.cvn"}), "/home/ann/game.cvn");
  // A path with spaces typed without quotes reaches the program in pieces.
  EXPECT_EQ(RawCommandLine({"corvane", "/home/ann/My", "Game.cvn"}), "/home/ann/My Game.cvn");
}

TEST(CommandLine, QuotesAroundThePathAreRemovedAndABarePathIsKept) {
  const struct {
    const char* raw;
    const char* path;
  } cases[] = {
      {"\"/home/ann/My Game.cvn\"", "/home/ann/My Game.cvn"},
      {"/home/ann/game.cvn", "/home/ann/game.cvn"},  // a bare path keeps its first and last characters
      {"", ""},
      {"\"\"", ""},
      {"\"", "\""},                  // one quote is not a pair
      {"\"game.cvn", "\"game.cvn"},  // nor is a quote at one end only
      {"game.cvn\"", "game.cvn\""},
      {"\"a\"b\"", "a\"b"},  // only the outer pair goes
  };
  for (const auto& c : cases)
    EXPECT_EQ(CommandLinePath(QString::fromUtf8(c.raw)), QString::fromUtf8(c.path)) << c.raw;
}
