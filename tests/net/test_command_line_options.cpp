// The command-line options that start an internet game or a game against a program over DXP.

#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// The list begins with a program name because ParseCommandLine is given a whole argument list;
// RawCommandLine leaves that first word out of its text. Words are read as UTF-8, so "Zoë" arrives
// intact.
QStringList Args(std::initializer_list<const char*> words) {
  QStringList list{QStringLiteral("corvane")};
  for (const char* w : words) list << QString::fromUtf8(w);
  return list;
}

}  // namespace

// Each row is parsed afresh and checked twice: for the game it asks for, and for the words left
// over. A word after --serve counts as the port only in some rows: "9000" gives port 9000, while
// "my" leaves the port at 8080 and stays among the remaining arguments.
TEST(CommandLineOptions, StartAServerOrAClient) {
  const struct {
    std::initializer_list<const char*> args;
    char mode;
    int port;
    const char* address;
    const char* name;  // null: the side's default
    // The words left after our options are taken out, joined with single spaces. A bare "--" is
    // dropped and ends our options: "--serve -- --odd.cvn" leaves "--odd.cvn".
    const char* rest;
  } cases[] = {
      {{"--serve"}, 's', 8080, "192.168.1.10", nullptr, ""},
      {{"--serve", "9000", "--name", "Ann"}, 's', 9000, "192.168.1.10", "Ann", ""},
      {{"--connect", "10.0.0.7"}, 'c', 8080, "10.0.0.7", nullptr, ""},
      {{"--name", "Bob Ray", "--connect", "127.0.0.1:4321"}, 'c', 4321, "127.0.0.1", "Bob Ray", ""},
      {{"--serve", "my", "game.cvn"}, 's', 8080, "192.168.1.10", nullptr, "my game.cvn"},
      {{"--serve", "--", "--odd.cvn"}, 's', 8080, "192.168.1.10", nullptr, "--odd.cvn"},
      // Options anywhere; the toolkit's own and the saved game stay in their order.
      {{"-style", "fusion", "My", "--connect", "10.0.0.7", "Game.cvn", "--name", "Zoë"},
       'c',
       8080,
       "10.0.0.7",
       "Zoë",
       "-style fusion My Game.cvn"},
      {{"--platform", "offscreen", "--serve", "--", "--name"},
       's',
       8080,
       "192.168.1.10",
       nullptr,
       "--platform offscreen --name"},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(Args(c.args));
    // The row's own command line labels each failure, since the loop would not otherwise show
    // which row failed.
    const std::string what = RawCommandLine(Args(c.args)).toStdString();
    ASSERT_TRUE(line.error.isEmpty()) << what << ": " << line.error.toStdString();
    // This has to stop the test, because the lines below dereference the optional.
    ASSERT_TRUE(line.internet.has_value()) << what;
    EXPECT_EQ(line.internet->mode, c.mode) << what;
    EXPECT_EQ(line.internet->port, c.port) << what;
    EXPECT_EQ(line.internet->address, c.address) << what;
    // With no --name, only the flag is checked; the default name itself is not compared.
    EXPECT_EQ(line.nameGiven, c.name != nullptr) << what;
    if (c.name != nullptr) {
      EXPECT_EQ(line.internet->name, c.name) << what;
    }
    EXPECT_EQ(RawCommandLine(line.arguments), c.rest) << what;
  }
}

// Unlike the internet rows, these state the default name outright. Listening makes the program the
// follower, connecting the initiator, and 65535 is still an accepted port.
TEST(CommandLineOptions, PlayAProgramOverDxp) {
  const struct {
    std::initializer_list<const char*> args;
    bool initiator;
    int port;
    const char* address;
    const char* name;
    const char* rest;
  } cases[] = {
      {{"--dxp-listen"}, false, 27531, "127.0.0.1", "Corvane", ""},
      {{"--dxp-listen", "65535", "--name", "Ann"}, false, 65535, "127.0.0.1", "Ann", ""},
      {{"--dxp-connect", "10.0.0.7"}, true, 27531, "10.0.0.7", "Corvane", ""},
      // Over DXP a name may have the 32 characters of the protocol's field.
      {{"--name", "a name of thirty-two characters!", "--dxp-connect", "127.0.0.1:27000"},
       true,
       27000,
       "127.0.0.1",
       "a name of thirty-two characters!",
       ""},
      {{"--dxp-listen", "my", "game.cvn", "-style", "fusion"},
       false,
       27531,
       "127.0.0.1",
       "Corvane",
       "my game.cvn -style fusion"},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(Args(c.args));
    const std::string what = RawCommandLine(Args(c.args)).toStdString();
    ASSERT_TRUE(line.error.isEmpty()) << what << ": " << line.error.toStdString();
    EXPECT_FALSE(line.internet.has_value()) << what;
    ASSERT_TRUE(line.dxp.has_value()) << what;
    EXPECT_EQ(line.dxp->initiator, c.initiator) << what;
    EXPECT_EQ(line.dxp->port, c.port) << what;
    EXPECT_EQ(line.dxp->address, c.address) << what;
    // No row gives a colour, so white is the expected default for both roles.
    EXPECT_EQ(line.dxp->colour, kWhite) << what;
    EXPECT_EQ(line.dxp->name, c.name) << what;
    EXPECT_EQ(RawCommandLine(line.arguments), c.rest) << what;
  }
}

// Words that merely resemble our options, such as "--port" and the single-dash "-name", pass
// through untouched.
TEST(CommandLineOptions, WithoutOurOptionsEverythingIsKept) {
  const CommandLine line = ParseCommandLine(Args({"/home/ann/My", "Game.cvn", "--port", "-name"}));
  EXPECT_TRUE(line.error.isEmpty());
  EXPECT_FALSE(line.internet.has_value());
  // A path split at its space comes back whole when the words are joined: "/home/ann/My" and
  // "Game.cvn" give one file name again.
  EXPECT_EQ(RawCommandLine(line.arguments), "/home/ann/My Game.cvn --port -name");
  ArgumentVector vector(line.arguments);
  // Five is the program name plus the four words.
  ASSERT_EQ(vector.count(), 5);
  EXPECT_STREQ(vector.values()[0], "corvane");
  EXPECT_STREQ(vector.values()[2], "Game.cvn");
  // The entry just past the count is null, as C programs expect of argv.
  EXPECT_EQ(vector.values()[5], nullptr);
  EXPECT_EQ(ArgumentsOf(vector.count(), vector.values()), line.arguments);
}

// The ranges depend on the kind of game: 10000 is refused for --serve, while DXP ports run to
// 65535. So does the name's limit, even when --name comes first: 21 characters are too many for
// --serve, 33 for DXP. Two game options together are refused, also across the two kinds.
TEST(CommandLineOptions, MalformedOptionsAreSaidPlainlyAndStartNoGame) {
  const struct {
    std::initializer_list<const char*> args;
    // A fragment the error must contain, either the offending word or the rule it broke; the rest
    // of the wording is free to change.
    const char* mention;
  } cases[] = {
      {{"--serve", "0"}, "1 to 9999"},
      {{"--serve", "10000"}, "1 to 9999"},
      {{"--connect"}, "address"},
      {{"--connect", "10.0.0.7:"}, "1 to 9999"},
      {{"--connect", "10.0.0.7:80x"}, "80x"},
      {{"--connect", ":8080"}, "address"},
      {{"--connect", "192.168.100.1000"}, "192.168.100.1000"},
      {{"--connect", "localhost"}, "localhost"},
      {{"--connect", "999.1.1.1:8080"}, "999.1.1.1"},
      {{"--serve", "--connect", "10.0.0.7"}, "once"},
      {{"--name"}, "name"},
      {{"--name", "a name of twenty-one!", "--serve"}, "20"},
      {{"--name", "Ann"}, "--dxp-listen"},
      {{"--dxp-listen", "0"}, "1 to 65535"},
      {{"--dxp-listen", "65536"}, "1 to 65535"},
      {{"--dxp-connect"}, "address"},
      {{"--dxp-connect", "10.0.0.7:"}, "1 to 65535"},
      {{"--dxp-connect", "10.0.0.7:99999"}, "99999"},
      {{"--dxp-connect", "localhost:27531"}, "localhost"},
      {{"--dxp-connect", "127.0.0.1", "--connect", "10.0.0.7"}, "once"},
      {{"--serve", "--dxp-listen"}, "once"},
      {{"--name", "a name of thirty-three characters", "--dxp-listen"}, "32"},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(Args(c.args));
    const std::string what = RawCommandLine(Args(c.args)).toStdString();
    EXPECT_TRUE(line.error.contains(QString::fromUtf8(c.mention)))
        << what << ": " << line.error.toStdString();
    EXPECT_FALSE(line.internet.has_value()) << what;
    EXPECT_FALSE(line.dxp.has_value()) << what;
  }
}
