#include "net/ui/internet_game.h"

#include "net/ui/chat_input_dlg.h"
#include "net/ui/chat_log_dlg.h"
#include "net/ui/internet_game_host.h"
#include "net/ui/link_handover.h"
#include "net/ui/link_remote_player.h"
#include "net/ui/net_texts.h"
#include "net/ui/wire_text.h"
#include "uibase/localised_texts.h"

namespace {

// Items of g_txtNetMessages.
constexpr std::size_t kClientConnected = 0;
constexpr std::size_t kServerGreeting = 1;  // begins with the record's kind byte
constexpr std::size_t kServerOffline = 2;
constexpr std::size_t kClientOffline = 7;
constexpr std::size_t kWaitingForClient = 11;

}  // namespace

std::unique_ptr<CInternetGame> CInternetGame::Start(InternetGameHost& host, const InternetSettings& settings,
                                                    QString& error) {
  std::unique_ptr<CInternetGame> game(new CInternetGame(host, settings));
  if (settings.isServer()) {
    int reason = 0;
    game->m_link = CNetLink::Serve(settings.port, game->QueuedEvents(), reason);
    if (!game->m_link) {
      error = CannotListenMessage(settings.port, reason);
      return nullptr;
    }
    game->OpenChatWindows(Tr(g_txtNetMessages, kWaitingForClient));
    return game;
  }
  game->OpenChatWindows(QString());
  game->m_link = CNetLink::Connect(settings.address.toStdString(), settings.port, game->QueuedEvents());
  game->GiveLink();  // lines and moves leave on it as soon as it is connected
  game->BeginWhenFree();
  return game;
}

CInternetGame::CInternetGame(InternetGameHost& host, const InternetSettings& settings)
    : m_host(host), m_settings(settings) {}

CInternetGame::~CInternetGame() {
  m_link.reset();  // no event comes after this
  CloseChatWindows(m_chat);
}

CChatLogDlg& CInternetGame::chatLog() const { return *m_chat.log; }
CChatInputDlg& CInternetGame::chatInput() const { return *m_chat.input; }

CNetLink::Events CInternetGame::QueuedEvents() {
  return QueuedLinkEvents(
      this, [this] { OnConnected(); }, [this] { TakeArrivals(); }, [this] { OnClosed(); });
}

void CInternetGame::OpenChatWindows(const QString& firstLog) {
  m_chat = ::OpenChatWindows(m_host.ChatOwner(), firstLog, m_settings.name);
  m_chat.input->SetOutlet(&m_outlet);
  m_remote =
      std::make_unique<CLinkRemotePlayer>(m_host.Game(), *m_chat.log, [this] { m_host.RequestTurnStep(); });
}

void CInternetGame::GiveLink() {
  m_outlet.SetLink(m_link.get());
  m_remote->SetLink(m_link.get());
}

// Only the server hears of the connection: the client's game began when it set out.
void CInternetGame::OnConnected() {
  if (!m_settings.isServer()) return;
  m_chat.log->SetLog(Tr(g_txtNetMessages, kClientConnected));
  GiveLink();
  const TextRecord greeting = EncodeRawTextRecord(ToWire(Tr(g_txtNetMessages, kServerGreeting)));
  m_link->Send(greeting.data(), greeting.size());
  BeginWhenFree();
}

// A burst of records is shown with one change of the log, kArrivalsPerPass at a time:
// the window paints and takes input between two such passes, whatever the peer sends.
// Records wait for the game to begin, so that a move meets the board it was made on.
std::size_t CInternetGame::TakeArrivals() {
  if (!m_begun) return 0;
  const std::vector<CNetLink::Arrival> arrivals = m_link->TakeArrivals(kArrivalsPerPass);
  QString lines;
  for (const CNetLink::Arrival& arrival : arrivals) {
    if (arrival.record[0] == kMoveKind) {
      MoveRecord move;
      std::copy(arrival.record.begin(), arrival.record.end(), move.begin());
      if (!m_remote->MoveArrived(move, arrival.movesSent)) lines += InvalidMoveReceivedLine();
    } else {
      lines += FromWire(DecodeTextRecord(arrival.record.data())) + QLatin1Char('\n');
    }
  }
  m_chat.log->Append(lines, LogView::Newest);
  if (arrivals.size() == kArrivalsPerPass)
    QMetaObject::invokeMethod(
        this, [this] { TakeArrivals(); }, Qt::QueuedConnection);
  return arrivals.size();
}

// What came before the end is shown before it.
void CInternetGame::OnClosed() {
  while (TakeArrivals() == kArrivalsPerPass) {
  }
  m_chat.log->Append(Tr(g_txtNetMessages, m_settings.isServer() ? kClientOffline : kServerOffline),
                     LogView::Beginning);
}

void CInternetGame::BeginWhenFree() {
  WhenHostFree(this, m_host, [this] {
    m_begun = true;
    m_host.BeginInternetGame(m_settings.isServer() ? kWhite : kBlack, *m_remote, StandardPosition{});
    TakeArrivals();
  });
}
