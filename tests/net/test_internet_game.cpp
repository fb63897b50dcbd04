// Two internet games in one process, server and client on 127.0.0.1, each in a host
// window with its own game flow: the connection with its chat lines, moves both ways
// with captures, chat in both directions, and either player leaving.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <cerrno>

#include "engine/position.h"
#include "net/ui/chat_input_dlg.h"
#include "net/ui/chat_log_dlg.h"
#include "net/ui/internet_game.h"
#include "net/ui/link_handover.h"
#include "net/ui/net_texts.h"
#include "net_test_support.h"
#include "qt_test_support.h"
#include "uibase/localised_texts.h"

namespace {

InternetSettings Settings(char mode, int port, const char* name) {
  InternetSettings settings;
  settings.mode = mode;
  settings.port = port;
  settings.address = QStringLiteral("127.0.0.1");
  settings.name = QString::fromUtf8(name);
  return settings;
}

// A server waiting for its client and a client on its way, both in English.
struct GamePair : ::testing::Test {
  void SetUp() override {
    g_language = English;
    port = FreePort();
    QString error;
    server = CInternetGame::Start(serverHost, Settings(InternetSettings::kServer, port, "WHITES"), error);
    ASSERT_TRUE(server) << error.toStdString();
  }
  void ConnectClient() {
    QString error;
    client = CInternetGame::Start(clientHost, Settings(InternetSettings::kClient, port, "BLACKS"), error);
    ASSERT_TRUE(client);
    ASSERT_TRUE(WaitUntil([&] { return server->begun() && client->chatLog().m_log.contains("CONNECTION"); }));
  }
  // Every square of one board is the other's, turned by half a turn.
  static bool Mirrored(const Board& a, const Board& b) {
    for (int r = 0; r < kBoardSize; ++r)
      for (int c = 0; c < kBoardSize; ++c)
        if (a.at(r, c) != b.at(kBoardSize - 1 - r, kBoardSize - 1 - c)) return false;
    return true;
  }
  static void Say(CInternetGame& game, const QString& text) {
    game.chatInput().box()->setPlainText(text);
    game.chatInput().OnSendMessage();
  }

  int port = 0;
  TestHost serverHost, clientHost;
  std::unique_ptr<CInternetGame> server, client;
};

}  // namespace

TEST_F(GamePair, TheServerWaitsWithoutTouchingTheBoardThenBothBeginANewGame) {
  serverHost.game.m_level = 7;  // a game against the computer goes on meanwhile
  const GameState before = serverHost.game;
  RunEventsFor(100);
  EXPECT_EQ(server->chatLog().m_log, "*** Waiting for client to connect...\n");
  EXPECT_FALSE(server->begun());
  EXPECT_EQ(serverHost.beginnings, 0);
  EXPECT_EQ(serverHost.game.m_board, before.m_board);
  EXPECT_EQ(serverHost.game.m_gameMode, 1);

  ConnectClient();
  EXPECT_EQ(server->chatLog().m_log, "*** Client connected ***\n\n");
  EXPECT_EQ(client->chatLog().m_log, " CONNECTION with server OK ***\n\n");
  for (TestHost* host : {&serverHost, &clientHost}) {
    EXPECT_EQ(host->game.m_gameMode, 2);
    EXPECT_EQ(host->game.m_sideToMove, kWhite);
    EXPECT_EQ(host->game.m_board, OpeningBoard(host->game.m_humanColour));
  }
  EXPECT_EQ(serverHost.game.m_humanColour, kWhite);
  EXPECT_EQ(clientHost.game.m_humanColour, kBlack);
  EXPECT_EQ(serverHost.beginnings, 1);
  EXPECT_EQ(clientHost.beginnings, 1);
}

// Inside a modal window the caller of that window would carry on with the old game:
// the new one waits until the window has closed.
TEST_F(GamePair, TheNewGameWaitsForAModalWindowToClose) {
  serverHost.free = false;
  QString error;
  client = CInternetGame::Start(clientHost, Settings(InternetSettings::kClient, port, "BLACKS"), error);
  ASSERT_TRUE(WaitUntil([&] { return server->chatLog().m_log.contains("connected"); }));
  ASSERT_TRUE(WaitUntil([&] { return client->chatLog().m_log.contains("CONNECTION"); }));
  RunEventsFor(3 * kBeginRetryMs);
  EXPECT_FALSE(server->begun());
  EXPECT_EQ(serverHost.game.m_gameMode, 1);
  serverHost.free = true;
  ASSERT_TRUE(WaitUntil([&] { return server->begun(); }));
  EXPECT_EQ(serverHost.game.m_gameMode, 2);
}

// Each side plays a capture when it has one, else its first move; after every move
// both boards show the same position, each from its own side.
TEST_F(GamePair, MovesGoBothWaysIncludingCaptures) {
  ConnectClient();
  int captures = 0;
  for (int ply = 0; ply < 16; ++ply) {
    TestHost& mover = ply % 2 == 0 ? serverHost : clientHost;
    TestHost& other = ply % 2 == 0 ? clientHost : serverHost;
    ASSERT_EQ(mover.game.m_sideToMove, mover.game.m_humanColour) << ply;
    ASSERT_FALSE(mover.game.m_legalMoves.empty()) << ply;
    Path move = mover.game.m_legalMoves.front();
    for (const Path& p : mover.game.m_legalMoves)
      if (!p.taken.empty()) move = p;
    captures += move.taken.empty() ? 0 : 1;
    mover.Play(move);
    EXPECT_EQ(mover.world.m_cursor, CursorId::Wait) << ply;
    ASSERT_TRUE(WaitUntil([&] { return other.game.m_sideToMove == other.game.m_humanColour; })) << ply;
    EXPECT_TRUE(Mirrored(mover.game.m_board, other.game.m_board)) << ply;
    EXPECT_EQ(mover.game.m_takenByHuman, other.game.m_takenByOpponent) << ply;
  }
  EXPECT_GE(captures, 2);
  EXPECT_EQ(server->chatLog().m_log.count("Invalid"), 0);
  EXPECT_EQ(client->chatLog().m_log.count("Invalid"), 0);
}

TEST_F(GamePair, ChatLinesReachTheOtherLogInWindows1252) {
  ConnectClient();
  Say(*client, QString::fromUtf8(" Grüße, ça va? 5 € \u65e5\n<b>two</b> lines"));
  const QString expected = QString::fromUtf8("BLACKS>>  Grüße, ça va? 5 € ?\n<b>two</b> lines\n");
  ASSERT_TRUE(WaitUntil([&] { return server->chatLog().m_log.endsWith(expected); }));
  EXPECT_EQ(server->chatLog().box()->toPlainText(), server->chatLog().m_log);  // shown as typed, no markup
  EXPECT_EQ(client->chatInput().box()->toPlainText(), " ");

  Say(*server, QStringLiteral(" hello"));
  ASSERT_TRUE(WaitUntil([&] { return client->chatLog().m_log.endsWith("WHITES>>  hello\n"); }));
}

// The sender's log shows the line as it went on the wire, which is what the other
// player reads: a character outside Windows-1252 as "?", and a line too long for a
// record cut where the record ends.
TEST_F(GamePair, TheSendersLogShowsWhatTheOtherPlayerReads) {
  ConnectClient();
  const QString prefix = QStringLiteral("BLACKS>> ");
  const QString longLine = QStringLiteral(" ") + QString(1500, QChar(0xE9));  // é, one byte on the wire
  const struct {
    QString typed;
    QString shown;
  } cases[] = {
      {QString::fromUtf8(" emoji \U0001F600, yuan \u5143, rupee \u20B9"),
       QStringLiteral(" emoji ?, yuan ?, rupee ?")},
      {longLine, longLine.left(1022 - prefix.size())},
      {QString(30, QLatin1Char('-')) + QString::fromUtf8("\U0001F600").repeated(1000),
       QString(30, QLatin1Char('-')) + QString(1022 - prefix.size() - 30, QLatin1Char('?'))},
  };
  for (const auto& c : cases) {
    Say(*client, c.typed);
    const QString line = prefix + c.shown + QLatin1Char('\n');
    EXPECT_TRUE(client->chatLog().m_log.endsWith(line)) << c.shown.left(40).toStdString();
    EXPECT_TRUE(WaitUntil([&] { return server->chatLog().m_log.endsWith(line); }))
        << c.shown.left(40).toStdString();
  }
}

TEST_F(GamePair, TheClientLeavingIsShownOnTheServer) {
  ConnectClient();
  client.reset();
  ASSERT_TRUE(WaitUntil([&] { return server->chatLog().m_log.endsWith("offline ?????"); }));
  EXPECT_EQ(server->chatLog().m_log,
            "*** Client connected ***\n\n???? PROBLEM: other player \n probably offline ?????");
  // Lines and moves still go into the void, unreported; a line starts on a line of its own.
  Say(*server, QStringLiteral(" anyone?"));
  EXPECT_TRUE(server->chatLog().m_log.endsWith("probably offline ?????\nWHITES>>  anyone?\n"));
  serverHost.Play(serverHost.game.m_legalMoves.front());
  EXPECT_EQ(serverHost.world.Only({"message"}), std::vector<std::string>{});
}

TEST_F(GamePair, TheServerLeavingIsShownOnTheClient) {
  ConnectClient();
  server.reset();
  ASSERT_TRUE(WaitUntil([&] { return client->chatLog().m_log.endsWith("OFFLINE ***"); }));
  EXPECT_EQ(client->chatLog().m_log,
            " CONNECTION with server OK ***\n\n>> *** ?????Error: SERVER OFFLINE ***");
}

TEST(InternetGame, AClientWithoutAServerIsToldAtOnceAndKeepsItsNewGame) {
  g_language = English;
  TestHost host;
  QString error;
  auto game = CInternetGame::Start(host, Settings(InternetSettings::kClient, FreePort(), "BLACKS"), error);
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->begun());
  ASSERT_TRUE(WaitUntil([&] { return !game->chatLog().m_log.isEmpty(); }, 3000));
  EXPECT_EQ(game->chatLog().m_log, ">> *** ?????Error: SERVER OFFLINE ***");
  EXPECT_EQ(host.game.m_gameMode, 2);
  EXPECT_EQ(host.game.m_board, OpeningBoard(kBlack));
}

TEST(InternetGame, APortInUseIsNamedInTheInterfaceLanguageAndNothingOpens) {
  const char* detail[kLanguageCount] = {
      "ein anderes Programm benutzt diesen Port schon", "another program is already using this port",
      "otro programa ya está usando este puerto", "un autre programme utilise déjà ce port"};
  RawPeer occupant;
  const int port = occupant.Listen();
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    g_language = static_cast<Language>(lang);
    TestHost host;
    const GameState before = host.game;
    QString error;
    EXPECT_FALSE(CInternetGame::Start(host, Settings(InternetSettings::kServer, port, "WHITES"), error));
    EXPECT_TRUE(error.contains(QString::number(port))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(detail[lang]))) << error.toStdString();
    EXPECT_TRUE(host.window.findChildren<CChatLogDlg*>().isEmpty());
    EXPECT_TRUE(host.window.findChildren<CChatInputDlg*>().isEmpty());
    EXPECT_EQ(host.game.m_gameMode, before.m_gameMode);
    EXPECT_EQ(host.beginnings, 0);
  }
  g_language = English;
}

// The system's reasons in words of the interface language, never in its own.
TEST(InternetGame, SystemErrorsAreSaidInTheInterfaceLanguage) {
  const struct {
    int error;
    Language language;
    const char* text;
  } cases[] = {
      {EADDRINUSE, German, "ein anderes Programm benutzt diesen Port schon"},
      {EACCES, English, "this program is not allowed to use this port"},
      {EPERM, French, "ce programme n'a pas le droit d'utiliser ce port"},
      {EMFILE, Spanish, "el sistema no tiene recursos para otra conexión"},
      {ENOBUFS, German, "dem System fehlen die Mittel für eine weitere Verbindung"},
      {EINVAL, French, "erreur système 22"},
  };
  for (const auto& c : cases) {
    g_language = c.language;
    EXPECT_EQ(SystemErrorText(c.error), QString::fromUtf8(c.text)) << c.error;
  }
  g_language = English;
}
