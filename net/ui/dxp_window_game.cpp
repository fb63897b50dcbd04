#include "net/ui/dxp_window_game.h"

#include <QTimer>

#include "net/dxp_framing.h"
#include "net/ui/chat_input_dlg.h"
#include "net/ui/chat_log_dlg.h"
#include "net/ui/dxp_remote_player.h"
#include "net/ui/dxp_texts.h"
#include "net/ui/internet_game_host.h"
#include "net/ui/link_handover.h"
#include "uibase/localised_texts.h"

namespace {

// Items of g_txtNetMessages: a connection lost, said as in the internet game by the
// client (whose server has gone) and by the server.
constexpr std::size_t kFollowerOffline = 2;
constexpr std::size_t kInitiatorOffline = 7;

// What our GAMEREQ asks for: a time the other program may plan its moves by, and no
// limit to the number of moves.
constexpr int kThinkingMinutes = 30;
constexpr int kNoMoveLimit = 0;

// How long our last messages may take to leave before the connection closes all the same.
constexpr std::chrono::milliseconds kLastMessagesWait{1000};

QString Shown(const std::string& peerText) { return QString::fromLatin1(ShownDxpText(peerText)); }

}  // namespace

std::unique_ptr<CDxpGame> CDxpGame::Start(InternetGameHost& host, Clock& clock, const DxpSettings& settings,
                                          QString& error) {
  std::unique_ptr<CDxpGame> game(new CDxpGame(host, clock, settings));
  if (!settings.initiator) {
    int reason = 0;
    game->m_link = CNetLink::Serve(settings.port, game->QueuedEvents(), reason, CNetLink::Framing::kDxp);
    if (!game->m_link) {
      error = DxpCannotListenMessage(settings.port, reason);
      return nullptr;
    }
    game->OpenChatWindows(DxpWaitingLine(settings.port));
    return game;
  }
  game->OpenChatWindows(DxpConnectingLine(settings.address, settings.port));
  game->m_link = CNetLink::Connect(settings.address.toStdString(), settings.port, game->QueuedEvents(),
                                   CNetLink::Framing::kDxp);
  return game;
}

// The board takes no moves back in a game over the network, so neither does the session.
CDxpGame::CDxpGame(InternetGameHost& host, Clock& clock, const DxpSettings& settings)
    : m_host(host),
      m_settings(settings),
      m_session(settings.initiator ? DxpSession::Role::kInitiator : DxpSession::Role::kFollower,
                settings.name.toLatin1().toStdString(), *this, clock),
      m_outlet(m_session) {
  m_session.WantNoNextGame();
  m_session.RefuseTakeBacks();
  connect(&m_endCheck, &QTimer::timeout, this, [this] { CheckPeersEnd(); });
  m_endCheck.start(kEndCheckMs);
}

CDxpGame::~CDxpGame() {
  m_link.reset();  // no event comes after this
  CloseChatWindows(m_chat);
}

CChatLogDlg& CDxpGame::chatLog() const { return *m_chat.log; }
CChatInputDlg& CDxpGame::chatInput() const { return *m_chat.input; }

CNetLink::Events CDxpGame::QueuedEvents() {
  return QueuedLinkEvents(
      this, [this] { OnConnected(); }, [this] { TakeArrivals(); }, [this] { OnClosed(); });
}

void CDxpGame::OpenChatWindows(const QString& firstLog) {
  m_chat = ::OpenChatWindows(m_host.ChatOwner(), firstLog, m_settings.name);
  m_chat.input->SetOutlet(&m_outlet);
  CDxpRemotePlayer::Calls calls{[this] { m_host.RequestTurnStep(); }, [this] { BoardReplaced(); },
                                [this] { GiveBoardBack(); }};
  m_remote = std::make_unique<CDxpRemotePlayer>(m_host.Game(), m_session, *m_chat.log, std::move(calls));
}

void CDxpGame::SetConnected(bool connected) {
  m_connected = connected;
  m_remote->SetConnected(connected);
  m_outlet.SetConnected(connected);
}

void CDxpGame::OnConnected() {
  if (!m_link) return;
  SetConnected(true);
  m_chat.log->Append(DxpConnectedLine(), LogView::Newest);
  if (m_settings.initiator)
    m_session.RequestGame({m_settings.colour, std::nullopt, kNoMoveLimit, kThinkingMinutes, true});
}

// One message at a time, so that the rest wait in the inbox once a game has started and
// the board is not yet set up for it; kArrivalsPerPass in one pass of the event loop,
// whatever the peer sends.
void CDxpGame::TakeArrivals() {
  std::size_t taken = 0;
  while (m_link && !m_waitingForBoard && taken < kArrivalsPerPass) {
    const std::vector<CNetLink::Arrival> arrivals = m_link->TakeArrivals(1);
    if (arrivals.empty()) break;
    ++taken;
    m_session.Receive(arrivals.front().record, arrivals.front().overlong);
    if (m_closeWhenEnded && m_session.state() != DxpSession::State::kEnding) Close();
  }
  if (taken == kArrivalsPerPass) {
    QMetaObject::invokeMethod(
        this, [this] { TakeArrivals(); }, Qt::QueuedConnection);
    return;
  }
  if (m_linkClosed && !m_waitingForBoard) LinkLost();
}

// A connection the other program has closed has ended the game already (LinkLost).
void CDxpGame::CheckPeersEnd() {
  if (!m_link || m_linkClosed) return;
  m_session.CheckPeersEnd();
  if (m_closeWhenEnded && m_session.state() != DxpSession::State::kEnding) Close();
}

// What came before the end is taken before it.
void CDxpGame::OnClosed() {
  if (!m_link) return;  // closed by us
  m_linkClosed = true;
  TakeArrivals();
}

void CDxpGame::LinkLost() {
  if (m_lostReported) return;
  m_lostReported = true;
  SetConnected(false);
  if (m_finished || m_endGiven) return;  // the game is over: the other program may go
  m_chat.log->Append(Tr(g_txtNetMessages, m_settings.initiator ? kFollowerOffline : kInitiatorOffline),
                     LogView::Beginning);
  if (!m_begun) {
    m_finished = true;
  } else {
    m_endGiven = true;
    m_remote->Ended(RemoteEnd::kUndecided, QString());
  }
}

void CDxpGame::BeginOnBoard(const DxpGame& game) {
  m_waitingForBoard = false;
  m_begun = true;
  m_remote->Began(game.start);
  m_host.BeginInternetGame(game.ourColour, *m_remote, game.start);
  TakeArrivals();
}

// A game loaded over this one: it stays on the board, against the computer.
void CDxpGame::BoardReplaced() {
  m_boardReplaced = true;
  m_chat.log->Append(DxpBoardReplacedLine(), LogView::Beginning);
  m_session.Abandon("the game on the board was replaced");
  GiveBoardBack();
}

// Never inside the turn step that found the end: the board is given back once it is free.
void CDxpGame::GiveBoardBack() {
  QTimer::singleShot(0, this, [this] {
    WhenHostFree(this, m_host, [this] {
      m_host.EndRemoteGame();
      m_finished = true;
      CloseWhenEnded(false);
    });
  });
}

void CDxpGame::CloseWhenEnded(bool now) {
  if (now || m_session.state() != DxpSession::State::kEnding)
    Close();
  else
    m_closeWhenEnded = true;
}

void CDxpGame::Close() {
  if (!m_link) return;
  m_link->Flush(kLastMessagesWait);
  m_link.reset();
  m_endCheck.stop();
  SetConnected(false);
}

void CDxpGame::Send(const std::string& message) {
  if (!m_link) return;
  const std::string framed = FramedDxp(message);
  m_link->Send(framed.data(), framed.size());
}

// One game per connection: an initiator that asks for another has not heard our GAMEEND.
void CDxpGame::GameStarted(const DxpGame& game) {
  if (m_gameStarted) return CloseWhenEnded(true);
  m_gameStarted = true;
  m_waitingForBoard = true;
  m_chat.log->Append(DxpGameStartedLine(Shown(game.peerName), game.ourColour), LogView::Newest);
  WhenHostFree(this, m_host, [this, game] { BeginOnBoard(game); });
}

// Only the other program's moves go to the board: ours came from it.
void CDxpGame::MovePlayed(const DxpGame& game, const Path& move) {
  if (game.OurTurn()) m_remote->MoveArrived(move, game.position);
}

// The board says who won, as in an internet game; a line says why when the rules alone
// did not end it.
void CDxpGame::GameEnded(const DxpGame& game, const std::string&) {
  m_endGiven = true;
  if (m_boardReplaced) return CloseWhenEnded(false);
  if (game.result == "2-0" || game.result == "0-2") {
    const char winner = game.result == "2-0" ? kWhite : kBlack;
    const bool won = winner == game.ourColour;
    const bool byTheRules = game.position.LegalMoves().empty();
    m_remote->Ended(won ? RemoteEnd::kLocalWon : RemoteEnd::kLocalLost,
                    won && !byTheRules ? DxpGaveUpLine() : QString());
    return;
  }
  m_remote->Ended(RemoteEnd::kUndecided, game.result == "1-1" ? DxpDrawLine() : DxpUnfinishedLine());
}

void CDxpGame::TakenBack(const DxpGame&) {}  // refused: see RefuseTakeBacks

void CDxpGame::GameDeclined(const std::string& why) {
  m_chat.log->Append(DxpDeclinedLine(Shown(why)), LogView::Beginning);
  m_finished = true;
  CloseWhenEnded(true);
}

void CDxpGame::ChatReceived(const std::string& text) {
  const QString peer = m_gameStarted ? Shown(m_session.game().peerName) : QStringLiteral("?");
  m_chat.log->Append(peer + QStringLiteral(">> ") + Shown(text) + QLatin1Char('\n'), LogView::Newest);
}

void CDxpGame::Refused(const std::string& why) {
  m_chat.log->Append(DxpRefusedLine(Shown(why)), LogView::Newest);
}
