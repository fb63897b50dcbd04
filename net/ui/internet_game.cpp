#include "net/ui/internet_game.h"

#include <QTimer>
#include <QWidget>

#include "app/localised_texts.h"
#include "net/ui/chat_input_dlg.h"
#include "net/ui/chat_log_dlg.h"
#include "net/ui/internet_game_host.h"
#include "net/ui/link_remote_player.h"
#include "net/ui/net_texts.h"
#include "net/ui/wire_text.h"

namespace {

// Items of g_txtNetMessages.
constexpr std::size_t kClientConnected = 0;
constexpr std::size_t kServerGreeting = 1;  // begins with the record's kind byte
constexpr std::size_t kServerOffline = 2;
constexpr std::size_t kClientOffline = 7;
constexpr std::size_t kWaitingForClient = 11;

// Where the chat windows' top-left corners go, from the top-right corner of the view.
constexpr QPoint kChatLogOffset(-300, 40);
constexpr QPoint kChatInputOffset(-290, 360);

}  // namespace

std::unique_ptr<CInternetGame> CInternetGame::Start(InternetGameHost& host, const InternetSettings& settings,
                                                    QString& error) {
  std::unique_ptr<CInternetGame> game(new CInternetGame(host, settings));
  if (settings.isServer()) {
    std::string reason;
    game->m_link = CNetLink::Serve(settings.port, game->QueuedEvents(), reason);
    if (!game->m_link) {
      error = CannotListenMessage(settings.port, QString::fromStdString(reason));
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
  delete m_input;
  delete m_log;
}

CChatLogDlg& CInternetGame::chatLog() const { return *m_log; }
CChatInputDlg& CInternetGame::chatInput() const { return *m_input; }

// The receive thread's reports, each carried out later on this object's thread.
CNetLink::Events CInternetGame::QueuedEvents() {
  auto post = [this](auto call) { QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection); };
  return {
      [post, this] { post([this] { OnConnected(); }); },
      [post, this](const MoveRecord& record) { post([this, record] { m_remote->MoveArrived(record); }); },
      [post, this](const std::string& text) { post([this, text] { OnText(text); }); },
      [post, this] { post([this] { OnClosed(); }); },
  };
}

void CInternetGame::OpenChatWindows(const QString& firstLog) {
  QWidget* owner = m_host.ChatOwner();
  const QPoint topRight = owner->mapToGlobal(QPoint(owner->width(), 0));

  m_log = new CChatLogDlg(owner);
  m_log->SetLog(firstLog);
  m_log->show();
  m_log->move(topRight + kChatLogOffset);

  m_input = new CChatInputDlg(owner);
  m_input->m_pChatLog = m_log;
  m_input->m_prefix = m_settings.name + QStringLiteral(">> ");
  m_input->show();
  m_input->move(topRight + kChatInputOffset);

  m_remote = std::make_unique<CLinkRemotePlayer>(m_host.Game(), *m_log, [this] { m_host.RequestTurnStep(); });
}

void CInternetGame::GiveLink() {
  m_input->SetLink(m_link.get());
  m_remote->SetLink(m_link.get());
}

// Only the server hears of the connection: the client's game began when it set out.
void CInternetGame::OnConnected() {
  if (!m_settings.isServer()) return;
  m_log->SetLog(Tr(g_txtNetMessages, kClientConnected));
  GiveLink();
  const TextRecord greeting = EncodeRawTextRecord(ToWire(Tr(g_txtNetMessages, kServerGreeting)));
  m_link->Send(greeting.data(), greeting.size());
  BeginWhenFree();
}

void CInternetGame::OnText(const std::string& cp1252) {
  m_log->Append(FromWire(cp1252) + QLatin1Char('\n'));
  m_log->ScrollToNewest();
}

void CInternetGame::OnClosed() {
  m_log->Append(Tr(g_txtNetMessages, m_settings.isServer() ? kClientOffline : kServerOffline));
}

void CInternetGame::BeginWhenFree() {
  if (!m_host.CanBeginInternetGame()) {
    QTimer::singleShot(kRetryMs, this, [this] { BeginWhenFree(); });
    return;
  }
  m_begun = true;
  m_host.BeginInternetGame(m_settings.isServer() ? kWhite : kBlack, *m_remote);
}
