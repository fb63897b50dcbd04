// The DXP session without a socket: a recording listener in the place of the connection
// and of the user. The games from either side, their ends, going back, and a hostile
// peer whose every message is refused without changing the board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxp_fixture.h"
#include "engine/notation.h"
#include "net/dxp_session.h"

namespace {

// Time that moves only when a test moves it.
class TestClock : public Clock {
 public:
  std::int64_t NowMs() override { return now; }
  void Sleep(int ms) override { now += ms; }

  std::int64_t now = 0;
};

// What the session sent and told, in order: "send <message>" and "<event> <detail>",
// and the session's clock.
class Recorder : public DxpSessionListener {
 public:
  void Send(const std::string& message) override { m_log.push_back("send " + message); }
  void GameStarted(const DxpGame& game) override {
    m_log.push_back("started " + std::to_string(game.number) + " " + game.peerName);
  }
  void MovePlayed(const DxpGame& game, const Path& move) override {
    StandardPosition before = game.start;
    for (std::size_t i = 0; i + 1 < game.moves.size(); ++i) before.Play(game.moves[i]);
    m_log.push_back("moved " + FormatPdnMove(move, before.LegalMoves(), kWhite));
  }
  void GameEnded(const DxpGame& game, const std::string& why) override {
    m_log.push_back("ended " + game.result + " " + why);
  }
  void TakenBack(const DxpGame& game) override {
    m_log.push_back("back " + std::to_string(game.moves.size()));
  }
  void GameDeclined(const std::string& why) override { m_log.push_back("declined " + why); }
  void ChatReceived(const std::string& text) override { m_log.push_back("chat " + text); }
  void Refused(const std::string& why) override { m_log.push_back("refused " + why); }

  // What was logged since the last call.
  std::vector<std::string> Take() { return std::exchange(m_log, {}); }

  TestClock clock;

 private:
  std::vector<std::string> m_log;
};

std::string Request(char followerColour, const std::string& rest = "000000A") {
  std::string text = "R01";
  text += Padded("Peer");
  text += followerColour;
  text += rest;
  return text;
}

using Log = std::vector<std::string>;

TEST(DxpSession, TheFollowerPlaysTheGameItIsAskedFor) {
  Recorder told;
  DxpSession session(DxpSession::Role::kFollower, "Corvane level 3", told, told.clock);
  session.Receive(Request('W'));
  EXPECT_EQ(told.Take(), (Log{"send A" + Padded("Corvane level 3") + "0", "started 1 Peer"}));
  ASSERT_TRUE(session.OurTurn());
  EXPECT_EQ(session.game().ourColour, kWhite);

  session.PlayOurMove(session.game().position.LegalMoves()[1], 3);  // 31-26? the second in order
  const Log ours = told.Take();
  ASSERT_EQ(ours.size(), 2u);
  EXPECT_EQ(ours[0].substr(0, 10), "send M0003");
  EXPECT_FALSE(session.OurTurn());

  session.Receive("M0007192300");
  EXPECT_EQ(told.Take(), (Log{"moved 19-23"}));
  EXPECT_TRUE(session.OurTurn());
  session.Receive("CWhat do you think about move 35?");
  EXPECT_EQ(told.Take(), (Log{"chat What do you think about move 35?"}));
}

TEST(DxpSession, TheInitiatorAsksAndSendsItsMovesByTheirSquares) {
  Recorder told;
  DxpSession session(DxpSession::Role::kInitiator, "Corvane level 5", told, told.clock);
  session.RequestGame({kBlack, Fen("W:W31-48:B1-20,K49"), 100, 120, false});
  EXPECT_EQ(told.Take(), (Log{"send R01" + Padded("Corvane level 5") + "W120100BW" + std::string(20, 'z') +
                              std::string(10, 'e') + std::string(18, 'w') + "Ze"}));
  EXPECT_EQ(session.state(), DxpSession::State::kRequested);
  session.Receive("M0000322800");  // no game yet
  EXPECT_EQ(told.Take(), (Log{"refused a MOVE (32-28) with no game under way"}));
  session.Receive("ATornado voor Windows 4.0        0");
  EXPECT_EQ(told.Take(), (Log{"started 1 Tornado voor Windows 4.0"}));
  EXPECT_FALSE(session.OurTurn());
  session.Receive("M0000322800");
  session.Receive("M0000182300");  // black's 18-23 is ours to send, not theirs
  const Log log = told.Take();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "moved 32-28");
  EXPECT_EQ(log[1], "refused a MOVE (18-23) while it is our turn");
  EXPECT_EQ(log[2], "send E00");
  EXPECT_EQ(log[3], "ended * the other program moved out of turn");

  // The opening goes as "A", however it was given.
  DxpSession opening(DxpSession::Role::kInitiator, "Corvane", told, told.clock);
  opening.RequestGame({kWhite, Fen("W:W31-50:B1-20"), 0, 0, false});
  EXPECT_EQ(told.Take(), (Log{"send R01" + Padded("Corvane") + "Z000000A"}));

  // A capture goes with the squares of the pieces it takes.
  DxpSession taking(DxpSession::Role::kInitiator, "Corvane", told, told.clock);
  taking.RequestGame({kWhite, Fen("W:W28:B23"), 0, 0, false});
  taking.Receive("A" + Padded("Peer") + "0");
  told.Take();
  const PathList legal = taking.game().position.LegalMoves();
  ASSERT_EQ(legal.size(), 1u);
  taking.PlayOurMove(legal[0], 0);
  EXPECT_EQ(told.Take()[0], "send M000028190123");
}

TEST(DxpSession, AFollowerRefusesWhatItCannotPlay) {
  Recorder told;
  DxpSession session(DxpSession::Role::kFollower, "Corvane", told, told.clock);
  std::string version = Request('W');
  version[2] = '2';
  session.Receive(version);
  EXPECT_EQ(told.Take(), (Log{"refused a GAMEREQ of version 2 of the protocol, not 01",
                              "send A" + Padded("Corvane") + "1"}));
  // White's man on 46 has black men on 41 and 37: it cannot move.
  session.Receive(Request('Z', "000000BW" + std::string(36, 'e') + "zeeez" + std::string(4, 'e') + "weeee"));
  const Log stuck = told.Take();
  ASSERT_EQ(stuck.size(), 2u);
  EXPECT_EQ(stuck[0], "refused a GAMEREQ from a position where white cannot move");
  EXPECT_EQ(stuck[1], "send A" + Padded("Corvane") + "2");
  EXPECT_EQ(session.state(), DxpSession::State::kIdle);
  session.Receive("A" + Padded("Peer") + "0");
  EXPECT_EQ(told.Take(), (Log{"refused a GAMEACC that answers no GAMEREQ of ours"}));
}

TEST(DxpSession, TheGameEndsWhenTheSideToMoveCannotMoveOrTheMovesAreDone) {
  Recorder told;
  {
    // Black's 36-41 leaves our man on 46 without a move: we give up, and black has won.
    DxpSession session(DxpSession::Role::kFollower, "Corvane", told, told.clock);
    session.Receive(Request('W', "000000BZ" + std::string(35, 'e') + "zz" + std::string(8, 'e') + "weeee"));
    told.Take();
    session.Receive("M0000364100");
    EXPECT_EQ(told.Take(), (Log{"moved 36-41", "send E10", "ended 0-2 white cannot move"}));
    EXPECT_EQ(session.state(), DxpSession::State::kEnding);
    session.Receive("M0000374200");  // after our GAMEEND: the game is over
    session.Receive("E00");
    EXPECT_EQ(told.Take(), (Log{"refused a MOVE (37-42) with no game under way"}));
    EXPECT_EQ(session.state(), DxpSession::State::kIdle);
  }
  {
    // One move each, and the game is done; the initiator's last game stops the match.
    DxpSession session(DxpSession::Role::kInitiator, "Corvane", told, told.clock);
    session.RequestGame({kWhite, std::nullopt, 1, 10, true});
    session.Receive("A" + Padded("Peer") + "0");
    told.Take();
    session.PlayOurMove(session.game().position.LegalMoves()[0], 0);
    session.Receive("M0000192300");
    const Log log = told.Take();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], "send E01");
    EXPECT_EQ(log[4], "ended * the 1 moves of the game are played");
    session.Receive("E00");
    EXPECT_EQ(session.state(), DxpSession::State::kOver);
  }
  {
    // The peer gives up on its turn: we confirm, and it has lost.
    DxpSession session(DxpSession::Role::kFollower, "Corvane", told, told.clock);
    session.Receive(Request('Z'));
    told.Take();
    session.Receive("E11");
    EXPECT_EQ(told.Take(), (Log{"send E00", "ended 0-2 white gave up"}));
    EXPECT_EQ(session.state(), DxpSession::State::kOver);
  }
}

// Our capture leaves black, the peer, without a piece: the protocol has it send GAMEEND.
void LeaveThePeerWithoutAMove(Recorder& told, DxpSession& session, bool last) {
  session.RequestGame({kWhite, Fen("W:W28:B23"), 0, 0, last});
  session.Receive(std::string("A").append(Padded("Peer")).append("0"));
  session.PlayOurMove(session.game().position.LegalMoves().front(), 0);
  EXPECT_EQ(told.Take().back(), "moved 28x19");
}

constexpr std::int64_t kWait = DxpSession::kPeerEndWaitMs;

// A peer that never sends the GAMEEND it owes has lost all the same once its wait is
// over: we end the game as won, and the match goes on or stops as our GAMEEND says.
TEST(DxpSession, APeerWithoutAMoveThatStaysSilentLosesOnceItsWaitIsOver) {
  const struct {
    bool last;
    const char* sent;
    DxpSession::State after;
  } cases[] = {{false, "send E30", DxpSession::State::kIdle}, {true, "send E31", DxpSession::State::kOver}};
  for (const auto& c : cases) {
    Recorder told;
    DxpSession session(DxpSession::Role::kInitiator, "Corvane", told, told.clock);
    LeaveThePeerWithoutAMove(told, session, c.last);
    EXPECT_EQ(session.MsUntilPeersEnd(), kWait);
    told.clock.now += kWait / 2;
    session.Receive("Cstill there?");  // what the peer sends meanwhile gains it no time
    told.clock.now += kWait / 2 - 1;
    session.CheckPeersEnd();
    EXPECT_EQ(told.Take(), (Log{"chat still there?"})) << c.sent;
    EXPECT_EQ(session.MsUntilPeersEnd(), 1) << c.sent;

    told.clock.now += 1;
    EXPECT_EQ(session.MsUntilPeersEnd(), 0) << c.sent;
    session.CheckPeersEnd();
    EXPECT_EQ(told.Take(), (Log{c.sent, "ended 2-0 black cannot move and sent no GAMEEND"}));
    EXPECT_EQ(session.state(), c.after) << c.sent;
    EXPECT_EQ(session.MsUntilPeersEnd(), std::nullopt) << c.sent;
    session.CheckPeersEnd();
    EXPECT_TRUE(told.Take().empty()) << c.sent;
  }
}

// Within its wait the peer's GAMEEND ends the game as ever; and a peer to move that has
// moves left is thinking, however long it takes.
TEST(DxpSession, APeerThatEndsInTimeOrIsThinkingIsNotCutShort) {
  Recorder told;
  DxpSession ending(DxpSession::Role::kInitiator, "Corvane", told, told.clock);
  LeaveThePeerWithoutAMove(told, ending, false);
  told.clock.now += kWait - 1;
  ending.Receive("E10");
  EXPECT_EQ(told.Take(), (Log{"send E00", "ended 2-0 black gave up"}));
  told.clock.now += kWait;
  ending.CheckPeersEnd();
  EXPECT_TRUE(told.Take().empty());
  EXPECT_EQ(ending.MsUntilPeersEnd(), std::nullopt);

  DxpSession thinking(DxpSession::Role::kFollower, "Corvane", told, told.clock);
  thinking.Receive(Request('W'));
  thinking.PlayOurMove(thinking.game().position.LegalMoves().front(), 0);
  told.Take();
  EXPECT_EQ(thinking.MsUntilPeersEnd(), std::nullopt);
  told.clock.now += 24 * 3600 * 1000;
  thinking.CheckPeersEnd();
  EXPECT_TRUE(told.Take().empty());
  EXPECT_EQ(thinking.state(), DxpSession::State::kPlaying);
  thinking.Receive("M0900192300");
  EXPECT_EQ(told.Take(), (Log{"moved 19-23"}));
}

// Our GAMEEND that the peer never answers counts as answered once the wait is over: the
// initiator may ask for its next game.
TEST(DxpSession, OurGameEndUnansweredEndsTheExchangeOnceTheWaitIsOver) {
  Recorder told;
  DxpSession session(DxpSession::Role::kInitiator, "Corvane", told, told.clock);
  session.RequestGame({kWhite, std::nullopt, 0, 0, false});
  session.Receive("A" + Padded("Peer") + "0");
  session.PlayOurMove(session.game().position.LegalMoves().front(), 0);
  session.Receive("M0000182900");  // no such move: we end the game
  EXPECT_EQ(told.Take().back(), "ended * the other program played an illegal move");
  EXPECT_EQ(session.state(), DxpSession::State::kEnding);
  told.clock.now += kWait - 1;
  session.CheckPeersEnd();
  EXPECT_EQ(session.state(), DxpSession::State::kEnding);
  told.clock.now += 1;
  session.CheckPeersEnd();
  EXPECT_TRUE(told.Take().empty());  // nothing more is sent
  EXPECT_EQ(session.state(), DxpSession::State::kIdle);
  session.RequestGame({kWhite, std::nullopt, 0, 0, true});
  EXPECT_EQ(told.Take(), (Log{"send R01" + Padded("Corvane") + "Z000000A"}));
}

TEST(DxpSession, BackRequestsGoBackWhereTheGameHasBeen) {
  Recorder told;
  DxpSession session(DxpSession::Role::kFollower, "Corvane", told, told.clock);
  session.Receive(Request('Z'));
  session.Receive("M0000322800");
  const PathList legal = session.game().position.LegalMoves();
  for (const Path& p : legal)
    if (FormatPdnMove(p, legal, kWhite) == "19-23") session.PlayOurMove(p, 0);
  ASSERT_EQ(session.game().moves.size(), 2u);
  told.Take();

  session.Receive("B003W");  // not played yet
  EXPECT_EQ(told.Take().back(), "send K2");
  session.Receive("B002W");  // white to move in move 2: where the game is
  EXPECT_EQ(told.Take(), (Log{"send K0", "back 2"}));
  session.Receive("B001Z");  // black to move in move 1: our turn again
  EXPECT_EQ(told.Take(), (Log{"send K0", "back 1"}));
  EXPECT_TRUE(session.OurTurn());
  EXPECT_EQ(session.game().position, Fen("B:W28,31,33-50:B1-20"));
  session.Receive("B001W");  // the start
  EXPECT_EQ(told.Take(), (Log{"send K0", "back 0"}));
  EXPECT_EQ(session.game().position, StandardPosition{});
}

// Whatever a hostile peer sends in the middle of a game, the board stays as it was; a
// move that is not legal for the sender ends the game as the protocol has it.
TEST(DxpSession, AHostilePeerChangesNothingOnTheBoard) {
  struct Case {
    std::string message;
    bool overlong;
    std::string refusal;  // part of it
    bool ends;
  };
  const std::vector<Case> cases = {
      {"X123", false, "unknown kind", false},
      {"M00", false, "3 characters", false},
      {"M0000192401", false, "11 characters, where a MOVE taking 1 has 13", false},
      {"M0000191400", false, "19-14 is not a legal move of black here", true},
      {"M0000312700", false, "square 31 holds no piece of black", true},
      {"M000019240101", false, "19x24 taking 1 is not a legal move of black here", true},
      {"R01" + Padded("Peer") + "W000000A" + "x", false, "44 characters", false},
      {"A" + Padded("Peer") + "0", false, "answers no GAMEREQ", false},
      {"K0", false, "we asked for nothing", false},
      {"B009W", false, "where the game has not been", false},
      {std::string(127, 'M'), true, "without the NUL", false},
      {"E3", false, "2 characters", false},
  };
  for (const Case& c : cases) {
    Recorder told;
    DxpSession session(DxpSession::Role::kFollower, "Corvane", told, told.clock);
    session.Receive(Request('W'));
    const PathList legal = session.game().position.LegalMoves();
    session.PlayOurMove(legal[0], 0);  // 31-26, and black is to move
    told.Take();
    const StandardPosition before = session.game().position;
    session.Receive(c.message, c.overlong);
    const Log log = told.Take();
    EXPECT_EQ(session.game().position, before) << c.message;
    EXPECT_EQ(session.game().moves.size(), 1u) << c.message;
    ASSERT_FALSE(log.empty()) << c.message;
    EXPECT_NE(log[0].find(c.refusal), std::string::npos) << c.message << ": " << log[0];
    EXPECT_EQ(log[0].rfind("refused ", 0), 0u) << c.message;
    EXPECT_EQ(session.state() == DxpSession::State::kEnding, c.ends) << c.message;
    if (c.ends) {
      EXPECT_EQ(log, (Log{log[0], "send E00", "ended * the other program played an illegal move"}));
    }
  }
}

}  // namespace
