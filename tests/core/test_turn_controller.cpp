// The turn step: the hand-over of the human's move, the computer's paced reply, the
// opening when the human plays black, the end of a game, and the internet branches.

#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.h"
#include "engine/movegen.h"
#include "engine/position.h"
#include "flow_fakes.h"

namespace {

// A game against the computer on the board, the human (white) to move.
void StartOn(FlowFixture& f, const Board& board) {
  f.game = GameOn(board);
  f.game.m_gameMode = 1;
  f.game.ComputeLegalMoves();
}

std::size_t Count(const std::vector<std::string>& events, const std::string& what) {
  return static_cast<std::size_t>(std::count(events.begin(), events.end(), what));
}

TEST(TurnController, HumanWhiteFirstRepaintOnlyDraws) {
  FlowFixture f;
  f.flow.ResetGame(1);
  f.Repaint();
  EXPECT_EQ(f.world.Only({"cursor", "sound", "sleep"}), std::vector<std::string>{});
  EXPECT_EQ(f.world.Only({"show"}).size(), 1u);
  EXPECT_EQ(f.game.m_moveCount, 0);
  EXPECT_EQ(f.game.m_board, OpeningBoard(kWhite));
  EXPECT_EQ(f.game.m_legalMoves.size(), 9u);
}

TEST(TurnController, ComputerOpensWhenTheHumanTakesBlack) {
  FlowFixture f;
  f.game.m_humanColour = kBlack;
  f.flow.ResetGame(1);
  f.Repaint();
  const std::vector<std::string> events = f.world.Only({"show", "cursor"});
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events[0], "show");  // the opening position first
  EXPECT_EQ(events[1], "cursor 163");
  EXPECT_EQ(f.world.Only({"cursor"}), (std::vector<std::string>{"cursor 163", "cursor 164", "cursor 104"}));
  EXPECT_EQ(f.game.m_moveCount, 1);
  EXPECT_EQ(f.game.m_sideToMove, kBlack);
  EXPECT_FALSE(f.game.m_opponentTurnPending);
  EXPECT_NE(f.game.m_board, OpeningBoard(kBlack));
  ASSERT_FALSE(f.game.m_legalMoves.empty());
  for (const Path& p : f.game.m_legalMoves) EXPECT_EQ(f.game.m_board.at(p.squares[0]), kBlackMan);
  EXPECT_FALSE(f.flow.OnUpdateGoBack());  // the computer's opening move cannot be taken back
}

// The computer's move starts a second after its search began, unless the search and the
// circles together took 700 ms or more.
TEST(TurnController, ReplyIsPacedToASecondAfterAQuickSearch) {
  struct Case {
    int searchMs;
    bool circles;
    int startsAfterMs;
  };
  const Case cases[] = {{150, true, 1000},  {200, true, 700},  {0, false, 1000},    {650, false, 1000},
                        {699, false, 1000}, {700, false, 700}, {1500, false, 1500}, {1500, true, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.searchMs << " ms, circles " << c.circles);
    FlowFixture f;
    f.options.m_lightMoveOn = c.circles;
    f.searchMs = c.searchMs;
    f.flow.ResetGame(1);
    f.Repaint();
    f.Play({6, 1}, {5, 2});
    const std::int64_t searchStart = *f.world.TimeOf("cursor 163");
    std::size_t moving = 0;
    while (f.world.m_events[moving].what != "cursor 164") ++moving;
    EXPECT_EQ(*f.world.TimeOf("square", moving) - searchStart, c.startsAfterMs);
    EXPECT_EQ(f.world.Only({"ring"}).size(), c.circles ? 33u : 0u);
  }
}

// With a single legal move the computer plays it without a search, announced and paced
// as any reply: the same cursors, rings, pause and sounds as a reply found at once.
TEST(TurnController, AForcedReplyIsPlayedWithoutASearchAtTheSamePace) {
  const auto reply = [](Square blackMan, bool& searched) {
    FlowFixture f;
    StartOn(f, BoardWith({{6, 1, kWhiteMan}, {blackMan.row, blackMan.col, kBlackMan}}));
    f.Click({6, 1});
    f.flow.OnLButtonDown(PixelOf({5, 2}, f.view), f.view);
    f.world.Clear();
    f.flow.DrawPosition();
    searched = f.flow.RunTurn() == GameFlow::Status::AwaitingReply;
    if (searched) f.flow.ResumeTurn(ComputeReply(f.flow.PendingReply()));
    EXPECT_EQ(f.game.m_moveCount, 2);
    EXPECT_EQ(f.game.m_sideToMove, kWhite);
    EXPECT_EQ(f.game.m_board.at(5, 2), kWhiteMan);
    EXPECT_EQ(f.game.m_board.at(blackMan), kEmpty);
    return f.world.Only({"cursor", "sleep", "sound", "ring"});
  };
  bool searched = true;
  const std::vector<std::string> forced = reply({1, 0}, searched);  // only (2, 1)
  EXPECT_FALSE(searched);
  const std::vector<std::string> chosen = reply({1, 2}, searched);  // (2, 1) or (2, 3)
  EXPECT_TRUE(searched);
  EXPECT_EQ(forced, chosen);
  EXPECT_EQ(Count(forced, "ring"), 33u);
  EXPECT_EQ(Count(forced, "sleep 500"), 1u);  // a second from the start, the rings' 500 ms included
}

TEST(TurnController, HumansMoveThatLeavesTheComputerWithoutAMoveWins) {
  FlowFixture f;
  StartOn(f, BoardWith({{6, 1, kWhiteMan}, {5, 2, kBlackMan}}));
  f.Play({6, 1}, {4, 3});
  EXPECT_EQ(f.world.Only({"sound", "text"}),
            (std::vector<std::string>{"sound MVTPION1", "sound PIONPRISE", "sound-async VICTOIRE",
                                      "text 520,230 >> You won, Well done!!!",
                                      "text 520,245   And if we play again with a more",
                                      "text 520,260    significant difficulty level."}));
  EXPECT_TRUE(f.game.m_gameOver);
  EXPECT_EQ(f.game.m_moveCount, 2);  // the search counts although it found nothing
  EXPECT_EQ(f.world.m_cursor, CursorId::Arrow);
  EXPECT_EQ(f.flow.turns().messageCount(), 0);

  // Afterwards a repaint shows the final position and, where the end lines stood, that
  // the game is over; clicks and the right button are ignored.
  for (int repaint = 0; repaint < 2; ++repaint) {
    f.world.Clear();
    f.Repaint();
    f.Click({4, 3});
    f.flow.OnRButtonDown();
    f.flow.OnRButtonUp();
    EXPECT_EQ(f.world.Only({"text", "sound", "cursor", "repaint", "hints", "show"}),
              (std::vector<std::string>{"show", "text 520,230 >> Game over.",
                                        "text 520,245    New game or Load game to play again"}));
  }
}

TEST(TurnController, ComputersMoveThatLeavesTheHumanWithoutAMoveLoses) {
  FlowFixture f;
  f.options.m_soundOn = false;
  StartOn(f, BoardWith({{6, 1, kWhiteMan}, {4, 3, kBlackMan}}));
  f.Play({6, 1}, {5, 2});  // black must take it
  EXPECT_EQ(f.world.Only({"sound", "text"}), (std::vector<std::string>{"text 520,230 >> I won, AH! AH!"}));
  EXPECT_TRUE(f.game.m_gameOver);
  EXPECT_FALSE(f.game.m_opponentTurnPending);
  EXPECT_EQ(f.game.m_takenByOpponent, "B");
}

TEST(TurnController, DefeatSoundIsStartedWithoutWaiting) {
  FlowFixture f;
  StartOn(f, BoardWith({{6, 1, kWhiteMan}, {4, 3, kBlackMan}}));
  f.Play({6, 1}, {5, 2});
  const std::vector<std::string> sounds = f.world.Only({"sound"});
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), "sound-async DEFAITE");
}

// Several root moves with the best score: the first of them in list order is played.
TEST(TurnController, FirstOfEquallyGoodRepliesIsPlayed) {
  FlowFixture f;
  f.NewGameWithMoveEntered();
  f.flow.DrawPosition();
  ASSERT_EQ(f.flow.RunTurn(), GameFlow::Status::AwaitingReply);
  ComputerReply reply = ComputeReply(f.flow.PendingReply());
  ASSERT_GE(reply.rootMoves.size(), 3u);
  for (Path& p : reply.rootMoves) p.value = 0;
  reply.rootMoves[1].value = 7;
  reply.rootMoves[2].value = 7;
  reply.best = 7;
  const Path chosen = reply.rootMoves[1];
  f.flow.ResumeTurn(reply);
  EXPECT_EQ(f.game.m_board.at(chosen.squares.back()), kBlackMan);
  EXPECT_EQ(f.game.m_board.at(chosen.squares.front()), kEmpty);
}

// While the computer's reply is awaited the turn is under way: another repaint carries
// nothing out again, and a reply to an older request, or after a new game, is dropped.
TEST(TurnController, NoMoveIsCarriedOutTwiceWhileTheReplyIsAwaited) {
  FlowFixture f;
  f.NewGameWithMoveEntered();
  ASSERT_EQ(f.flow.RunTurn(), GameFlow::Status::AwaitingReply);
  const ReplyRequest request = f.flow.PendingReply();
  f.world.Clear();
  EXPECT_EQ(f.flow.RunTurn(), GameFlow::Status::AwaitingReply);
  EXPECT_TRUE(f.world.m_events.empty());
  EXPECT_TRUE(f.flow.Busy());
  EXPECT_FALSE(f.flow.OnUpdateGoBack());

  ComputerReply stale = ComputeReply(request);
  stale.ticket -= 1;
  f.flow.ResumeTurn(stale);
  EXPECT_TRUE(f.flow.Busy());
  EXPECT_TRUE(f.world.m_events.empty());

  f.flow.ResetGame(1);
  f.world.Clear();
  f.flow.ResumeTurn(ComputeReply(request));
  EXPECT_FALSE(f.flow.Busy());
  EXPECT_EQ(f.world.Only({"square", "sound", "show"}), std::vector<std::string>{});
  EXPECT_EQ(f.game.m_board, OpeningBoard(kWhite));
}

// An internet game seen from the client, who plays black.
struct InternetFixture : FlowFixture {
  FakeRemote remote;
  InternetFixture() {
    remote.m_log = &world;
    flow.SetRemote(&remote);
    game.m_humanColour = kBlack;
    flow.ResetGame(2);
    Repaint();
  }
};

TEST(TurnController, RemoteMoveIsPlayedWithCirclesUncountedAndUnpaced) {
  InternetFixture f;
  EXPECT_EQ(f.game.m_sideToMove, kWhite);
  const Path move = f.game.m_legalMoves[0];
  f.remote.m_arrived = move;
  f.world.Clear();
  f.Repaint();
  EXPECT_EQ(f.world.Only({"cursor"}), (std::vector<std::string>{"cursor 164", "cursor 104"}));
  EXPECT_EQ(f.world.Only({"ring"}).size(), 33u);
  EXPECT_EQ(f.world.Only({"sleep"}), std::vector<std::string>(10, "sleep 50"));  // the circles' frames only
  EXPECT_EQ(f.game.m_board.at(move.squares.back()), kWhiteMan);
  EXPECT_EQ(f.game.m_sideToMove, kBlack);
  EXPECT_EQ(f.game.m_moveCount, 0);
  EXPECT_FALSE(f.remote.m_arrived.has_value());
}

TEST(TurnController, LocalMoveIsSentAfterItsAnimation) {
  InternetFixture f;
  f.remote.m_arrived = f.game.m_legalMoves[0];
  f.Repaint();
  const Path local = f.game.m_legalMoves[0];
  f.world.Clear();
  f.Play(local.squares.front(), local.squares.back());
  ASSERT_EQ(f.remote.m_sent.size(), 1u);
  EXPECT_EQ(f.remote.m_sent[0], local);
  const std::vector<std::string> events = f.world.Only({"show", "send", "cursor"});
  EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
            (std::vector<std::string>{"show", "send", "cursor 163"}));
  EXPECT_EQ(f.game.m_sideToMove, kWhite);
  EXPECT_TRUE(f.flow.history().empty());

  // The remote player is to move: the board ignores the mouse and keeps the hourglass.
  f.world.Clear();
  f.flow.OnMouseMove(PixelOf(local.squares.back(), f.view), f.view);
  f.Click(local.squares.back());
  EXPECT_TRUE(f.world.m_events.empty());
}

// A peer that sends a move out of turn must not leave the local selection pointing at
// moves of the position before it: the next click would play them.
TEST(TurnController, RemoteMoveDropsTheLocalSelection) {
  InternetFixture f;
  f.remote.m_arrived = f.game.m_legalMoves[0];
  f.Repaint();
  const Path local = f.game.m_legalMoves[0];
  f.Click(local.squares.front());
  ASSERT_TRUE(f.flow.play().m_pieceSelected);
  const PathList whiteMoves =
      MoveGenerator(kBlack).GenerateMoves(f.game.m_whitePieces, f.game.m_blackPieces, f.game.m_board, kWhite);
  f.remote.m_arrived = whiteMoves[0];
  f.Repaint();
  EXPECT_FALSE(f.flow.play().m_pieceSelected);
  EXPECT_TRUE(f.flow.play().m_targetSquares.empty());
}

// The box about the missing connection lets repaints in; by then the turn has passed,
// so a repaint there carries nothing out again.
TEST(TurnController, FailedSendPassesTheTurnBeforeItsMessage) {
  InternetFixture f;
  f.remote.m_arrived = f.game.m_legalMoves[0];
  f.Repaint();
  f.remote.m_connected = false;
  bool pendingDuringBox = true;
  char sideDuringBox = kBlack;
  f.world.m_onMessage = [&] {
    pendingDuringBox = f.game.m_opponentTurnPending;
    sideDuringBox = f.game.m_sideToMove;
    f.Repaint();
  };
  const Path local = f.game.m_legalMoves[0];
  f.world.Clear();
  f.Play(local.squares.front(), local.squares.back());
  EXPECT_EQ(f.world.Only({"message"}),
            (std::vector<std::string>{"message ???? PROBLEM: other player \n probably offline ?????"}));
  EXPECT_FALSE(pendingDuringBox);
  EXPECT_EQ(sideDuringBox, kWhite);
  EXPECT_EQ(Count(f.world.Only({"sound"}), "sound MVTPION1"), 1u);
  EXPECT_EQ(f.game.m_board.at(local.squares.back()), kBlackMan);
}

// The remote white man takes the last black piece of the local player.
void LastBlackPieceTaken(InternetFixture& f) {
  f.game = GameOn(BoardWith({{3, 2, kWhiteMan}, {4, 3, kBlackMan}}), kBlack, kWhite);
  f.game.m_gameMode = 2;
  f.game.m_moveCount = 1;
  f.game.ComputeLegalMoves();
  f.remote.m_arrived = f.game.m_legalMoves[0];
  f.world.Clear();
  f.Repaint();
}

TEST(TurnController, InternetGameEndsInTheChatLog) {
  // The remote white man takes the last black piece: the local player has lost.
  InternetFixture lost;
  LastBlackPieceTaken(lost);
  EXPECT_TRUE(lost.game.m_gameOver);
  EXPECT_EQ(lost.remote.m_chatLog,
            "***  you lost, sorry! ***\n*** disconnect and then reconnect to start again ***\n");
  EXPECT_EQ(lost.world.Only({"text"}), std::vector<std::string>{});
  EXPECT_EQ(lost.world.Only({"sound-async D", "sound-async V"}),
            (std::vector<std::string>{"sound-async DEFAITE"}));

  // The local black man takes the last white piece: the local player has won.
  InternetFixture won;
  won.game = GameOn(BoardWith({{6, 1, kBlackMan}, {5, 2, kWhiteMan}}), kBlack, kBlack);
  won.game.m_gameMode = 2;
  won.game.ComputeLegalMoves();
  won.Play({6, 1}, {4, 3});
  EXPECT_TRUE(won.game.m_gameOver);
  EXPECT_EQ(won.remote.m_chatLog,
            "***  you won, Well done! ***\n*** disconnect and then reconnect to start again ***\n");
  EXPECT_EQ(won.world.Only({"sound-async D", "sound-async V"}),
            (std::vector<std::string>{"sound-async VICTOIRE"}));
}

// A link whose protocol ends the game (the other program gave up, a move of it was
// refused): the board ends it at the turn step after the move that came before it, with
// the sound and the lines of an internet game's end, or with neither when nobody won.
TEST(TurnController, AnEndTheLinkDecidedEndsTheGameAfterTheMoveBeforeIt) {
  const std::string reconnect = "*** disconnect and then reconnect to start again ***\n";
  const struct {
    RemoteEnd end;
    std::string chat;
    std::vector<std::string> sounds;
  } cases[] = {
      {RemoteEnd::kLocalWon, "***  you won, Well done! ***\n" + reconnect, {"sound-async VICTOIRE"}},
      {RemoteEnd::kLocalLost, "***  you lost, sorry! ***\n" + reconnect, {"sound-async DEFAITE"}},
      {RemoteEnd::kUndecided, "", {}},
  };
  for (const auto& c : cases) {
    InternetFixture f;
    const Path move = f.game.m_legalMoves[0];
    f.remote.m_arrived = move;
    f.remote.m_end = c.end;
    f.world.Clear();
    f.Repaint();
    EXPECT_EQ(f.game.m_board.at(move.squares.back()), kWhiteMan);
    EXPECT_TRUE(f.game.m_gameOver);
    EXPECT_EQ(f.remote.m_chatLog, c.chat);
    EXPECT_EQ(f.world.Only({"sound-async D", "sound-async V"}), c.sounds);
    EXPECT_EQ(f.world.m_cursor, CursorId::Arrow);
    f.Click(f.game.m_legalMoves.empty() ? Square{6, 1} : f.game.m_legalMoves[0].squares.front());
    EXPECT_FALSE(f.flow.play().m_pieceSelected);
  }

  // The rules ended the game at the same step: the link's end is taken, and said once.
  InternetFixture lost;
  lost.remote.m_end = RemoteEnd::kLocalLost;
  LastBlackPieceTaken(lost);
  EXPECT_FALSE(lost.remote.m_end.has_value());
  EXPECT_EQ(lost.remote.m_chatLog, "***  you lost, sorry! ***\n" + reconnect);
  EXPECT_EQ(lost.world.Only({"sound-async D", "sound-async V"}),
            (std::vector<std::string>{"sound-async DEFAITE"}));
}

}  // namespace
