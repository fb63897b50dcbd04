#include "net/dxp_session.h"

#include <algorithm>
#include <utility>

#include "game/pdn.h"

namespace {

std::string AcceptanceText(DxpAcceptance code) {
  switch (code) {
    case DxpAcceptance::kWrongVersion:
      return "it does not speak version 01 of the protocol";
    case DxpAcceptance::kNotThisGame:
      return "it will not play this game, but would play another";
    case DxpAcceptance::kNoGames:
      return "it will not play any game";
    default:
      return "it accepted";
  }
}

std::string EndText(DxpEndReason reason, const std::string& side) {
  switch (reason) {
    case DxpEndReason::kResign:
      return side + " gave up";
    case DxpEndReason::kDraw:
      return side + " ended the game as a draw";
    case DxpEndReason::kWin:
      return side + " ended the game as won";
    default:
      return side + " ended the game";
  }
}

}  // namespace

DxpSession::DxpSession(Role role, std::string ourName, DxpSessionListener& listener, Clock& clock)
    : m_role(role), m_ourName(std::move(ourName)), m_listener(listener), m_clock(clock) {}

void DxpSession::RequestGame(const Request& request) {
  if (m_role != Role::kInitiator || (m_state != State::kIdle && m_state != State::kOver)) return;
  m_game = DxpGame(++m_games, request.ourColour, request.start.value_or(StandardPosition{}));
  m_game.moveLimit = request.moves;
  m_game.thinkingMinutes = request.thinkingMinutes;
  m_weStop = request.last;
  m_peerStops = false;
  m_state = State::kRequested;
  // The opening goes as "A", which every follower knows.
  const bool opening = !request.start || IsOpening(*request.start);
  Send(DxpGameRequest{kDxpVersion, m_ourName, OtherColour(request.ourColour), request.thinkingMinutes,
                      request.moves, opening ? std::nullopt : request.start});
}

void DxpSession::Receive(std::string_view text, bool overlong) {
  if (overlong) {
    m_listener.Refused("more than 127 characters came without the NUL that ends a message: \"" +
                       ShownDxpText(text.substr(0, 40)) + "...\"");
    return;
  }
  std::string error;
  const std::optional<DxpMessage> message = DecodeDxp(text, error);
  if (!message) return m_listener.Refused(error);
  std::visit([this](const auto& m) { Handle(m); }, *message);
  WatchPeersEnd();
}

void DxpSession::PlayOurMove(const Path& move, int seconds) {
  std::string unused;
  if (!OurTurn() || !m_game.Find(ToDxpMove(move, seconds), unused)) return;
  Send(ToDxpMove(move, seconds));
  m_game.Play(move);
  WatchPeersEnd();
  m_listener.MovePlayed(m_game, move);
}

void DxpSession::SendChat(const std::string& text) { Send(DxpChat{text}); }

void DxpSession::Abandon(const std::string& why) {
  if (m_state == State::kPlaying) EndGame(DxpEndReason::kNone, why);
  WatchPeersEnd();
}

std::optional<std::int64_t> DxpSession::MsUntilPeersEnd() const {
  if (!m_peerEndDue) return std::nullopt;
  return std::max<std::int64_t>(0, *m_peerEndDue - m_clock.NowMs());
}

void DxpSession::CheckPeersEnd() {
  if (!m_peerEndDue || m_clock.NowMs() < *m_peerEndDue) return;
  m_peerEndDue.reset();
  if (m_state == State::kPlaying) {
    // The rules have ended the game: the peer's side, to move, has no move.
    m_game.result = m_game.ResultOfEnd(m_game.ourColour, DxpEndReason::kWin);
    Send(DxpGameEnd{DxpEndReason::kWin, m_weStop});
    m_listener.GameEnded(m_game, ColourName(m_game.position.sideToMove) + " cannot move and sent no GAMEEND");
  }
  EndedBoth();
}

void DxpSession::Handle(const DxpGameRequest& m) {
  if (m_role != Role::kFollower) return m_listener.Refused("a GAMEREQ, which only the initiator sends");
  const auto answer = [this](DxpAcceptance code) { Send(DxpGameAccept{m_ourName, code}); };
  if (m.version != kDxpVersion) {
    m_listener.Refused("a GAMEREQ of version " + std::to_string(m.version) + " of the protocol, not 01");
    return answer(DxpAcceptance::kWrongVersion);
  }
  const StandardPosition start = m.start.value_or(StandardPosition{});
  if (start.LegalMoves().empty()) {
    m_listener.Refused("a GAMEREQ from a position where " + ColourName(start.sideToMove) + " cannot move");
    return answer(DxpAcceptance::kNotThisGame);
  }
  // A game under way is left unfinished (one that is ending has its result already).
  if (m_state == State::kPlaying) m_listener.GameEnded(m_game, "the initiator started a new game");
  answer(DxpAcceptance::kAccepted);
  DxpGame game(++m_games, m.followerColour, start);
  game.peerName = m.initiatorName;
  game.moveLimit = m.moves;
  game.thinkingMinutes = m.thinkingMinutes;
  m_peerStops = false;
  Start(game);
}

void DxpSession::Handle(const DxpGameAccept& m) {
  if (m_state != State::kRequested) return m_listener.Refused("a GAMEACC that answers no GAMEREQ of ours");
  if (m.code != DxpAcceptance::kAccepted) {
    m_state = m.code == DxpAcceptance::kNotThisGame ? State::kIdle : State::kOver;
    return m_listener.GameDeclined(ShownDxpText(m.followerName) +
                                   " declined the game: " + AcceptanceText(m.code));
  }
  DxpGame game = m_game;
  game.peerName = m.followerName;
  Start(game);
}

void DxpSession::Handle(const DxpMove& m) {
  const std::string move = DescribeDxpMove(m);
  if (m_state != State::kPlaying) return m_listener.Refused("a MOVE (" + move + ") with no game under way");
  if (m_game.OurTurn()) {
    m_listener.Refused("a MOVE (" + move + ") while it is our turn");
    return EndGame(DxpEndReason::kNone, "the other program moved out of turn");
  }
  std::string why;
  const std::optional<Path> legal = m_game.Find(m, why);
  if (!legal) {
    m_listener.Refused("a MOVE: " + why);
    return EndGame(DxpEndReason::kNone, "the other program played an illegal move");
  }
  m_game.Play(*legal);
  m_listener.MovePlayed(m_game, *legal);
  TakeTurn();
}

void DxpSession::Handle(const DxpGameEnd& m) {
  m_peerStops = m_peerStops || m.stopAll;
  if (m_state == State::kEnding) return EndedBoth();
  if (m_state != State::kPlaying) return m_listener.Refused("a GAMEEND with no game under way");
  const char peer = OtherColour(m_game.ourColour);
  m_game.result = m_game.ResultOfEnd(peer, m.reason);
  Send(DxpGameEnd{DxpEndReason::kNone, m_weStop});
  m_listener.GameEnded(m_game, EndText(m.reason, ColourName(peer)));
  EndedBoth();
}

void DxpSession::Handle(const DxpChat& m) { m_listener.ChatReceived(m.text); }

void DxpSession::Handle(const DxpBackRequest& m) {
  if (!m_takeBacks) return Send(DxpBackAccept{DxpBackAnswer::kNotSupported});
  if (m_state != State::kPlaying || !m_game.GoBackTo(m.moveNumber, m.colour)) {
    m_listener.Refused("a BACKREQ to move " + std::to_string(m.moveNumber) + " with " + ColourName(m.colour) +
                       " to move, where the game has not been");
    return Send(DxpBackAccept{DxpBackAnswer::kGoOn});
  }
  Send(DxpBackAccept{DxpBackAnswer::kAccepted});
  m_listener.TakenBack(m_game);
  TakeTurn();
}

void DxpSession::Handle(const DxpBackAccept&) { m_listener.Refused("a BACKACC, where we asked for nothing"); }

void DxpSession::Start(const DxpGame& game) {
  m_game = game;
  m_state = State::kPlaying;
  m_listener.GameStarted(m_game);
  TakeTurn();
}

void DxpSession::TakeTurn() {
  if (!OurTurn()) return;
  if (m_game.position.LegalMoves().empty())
    return EndGame(DxpEndReason::kResign, ColourName(m_game.ourColour) + " cannot move");
  if (m_game.LimitReached())
    EndGame(DxpEndReason::kNone, "the " + std::to_string(m_game.moveLimit) + " moves of the game are played");
}

void DxpSession::EndGame(DxpEndReason reason, const std::string& why) {
  m_game.result = m_game.ResultOfEnd(m_game.ourColour, reason);
  m_state = State::kEnding;
  Send(DxpGameEnd{reason, m_weStop});
  m_listener.GameEnded(m_game, why);
}

void DxpSession::EndedBoth() { m_state = m_weStop || m_peerStops ? State::kOver : State::kIdle; }

void DxpSession::Send(const DxpMessage& message) { m_listener.Send(EncodeDxp(message)); }

// The wait runs from the moment the peer first came to owe a GAMEEND: a peer without a
// move that sends something else (a chat line, an illegal move) gains no time by it.
void DxpSession::WatchPeersEnd() {
  if (!PeerOwesEnd())
    m_peerEndDue.reset();
  else if (!m_peerEndDue)
    m_peerEndDue = m_clock.NowMs() + kPeerEndWaitMs;
}

bool DxpSession::PeerOwesEnd() const {
  if (m_state == State::kEnding) return true;
  return m_state == State::kPlaying && !m_game.OurTurn() && m_game.position.LegalMoves().empty();
}
