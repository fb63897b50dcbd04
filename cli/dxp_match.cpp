#include "cli/dxp_match.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>

#include "cli/commands.h"
#include "cli/move_lines.h"
#include "game/file_replacement.h"
#include "game/pdn.h"
#include "game/system_clock.h"
#include "net/dxp_framing.h"
#include "net/dxp_session.h"
#include "net/link.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMessagesAtOnce = 32;
// What the initiator offers a side; the computer plays at its level whatever the clock.
constexpr int kThinkingMinutes = 120;
// How long the last messages may take to leave before the program ends all the same.
constexpr std::chrono::seconds kLastMessagesWait{10};
constexpr int kLost = 1;

class DxpMatch final : public DxpSessionListener {
 public:
  explicit DxpMatch(const DxpOptions& options)
      : m_options(options),
        m_ourName(PlayerName(options.settings.level)),
        m_session(options.initiator ? DxpSession::Role::kInitiator : DxpSession::Role::kFollower, m_ourName,
                  *this, m_clock) {}

  int Run();

  void Send(const std::string& message) override {
    const std::string framed = FramedDxp(message);
    m_link->Send(framed.data(), framed.size());
  }
  void GameStarted(const DxpGame& game) override;
  void MovePlayed(const DxpGame&, const Path& move) override {
    std::cout << m_lines->Play(move) << std::endl;
  }
  void GameEnded(const DxpGame& game, const std::string& why) override;
  void TakenBack(const DxpGame& game) override;
  void GameDeclined(const std::string& why) override {
    std::cerr << "corvane-cli: " << why << '\n';
    m_status = kLost;
  }
  void ChatReceived(const std::string& text) override {
    std::cout << "chat " << ShownDxpText(text) << std::endl;
  }
  void Refused(const std::string& why) override { std::cerr << "corvane-cli: refused " << why << '\n'; }

 private:
  bool Open();
  bool Connected();
  // One thing to do now: our move or the next game; false when there is none.
  bool Act();
  void WaitForThePeer();
  void TakeArrivals();
  int Lost();
  void Record(const DxpGame& game);
  std::string Name(char colour, const DxpGame& game) const;

  const DxpOptions& m_options;
  const std::string m_ourName;
  SystemClock m_clock;
  DxpSession m_session;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_connected = false;
  bool m_closed = false;
  std::unique_ptr<CNetLink> m_link;  // after what its events use, so that it goes first
  std::optional<MoveLines> m_lines;
  std::vector<PdnGame> m_record;
  int m_gamesAsked = 0;
  int m_gamesEnded = 0;
  bool m_gameOpen = false;  // started and not yet ended
  std::optional<int> m_status;
};

int DxpMatch::Run() {
  if (!Open() || !Connected()) return kLost;
  for (;;) {
    TakeArrivals();
    m_session.CheckPeersEnd();
    if (m_status) return *m_status;
    if (Act()) continue;
    const DxpSession::State state = m_session.state();
    if (state == DxpSession::State::kOver || (m_options.initiator && state == DxpSession::State::kIdle)) {
      m_link->Flush(kLastMessagesWait);  // our last GAMEEND
      return 0;
    }
    if (m_closed && m_link->ArrivalsWaiting() == 0) return Lost();
    WaitForThePeer();
  }
}

bool DxpMatch::Open() {
  CNetLink::Events events{[this] {
                            std::lock_guard<std::mutex> lock(m_mutex);
                            m_connected = true;
                            m_changed.notify_all();
                          },
                          [this] {
                            std::lock_guard<std::mutex> lock(m_mutex);
                            m_changed.notify_all();
                          },
                          [this] {
                            std::lock_guard<std::mutex> lock(m_mutex);
                            m_closed = true;
                            m_changed.notify_all();
                          }};
  if (m_options.initiator) {
    m_link = CNetLink::Connect(m_options.address, m_options.port, events, CNetLink::Framing::kDxp);
    return true;
  }
  int error = 0;
  m_link = CNetLink::Serve(m_options.port, events, error, CNetLink::Framing::kDxp);
  if (!m_link) {
    std::cerr << "corvane-cli: cannot listen on port " << m_options.port << ": " << std::strerror(error)
              << '\n';
    return false;
  }
  std::cout << "listening on port " << m_options.port << std::endl;
  return true;
}

// The initiator's connection is made before the first game is asked for.
bool DxpMatch::Connected() {
  if (!m_options.initiator) return true;
  std::unique_lock<std::mutex> lock(m_mutex);
  m_changed.wait(lock, [this] { return m_connected || m_closed; });
  if (m_connected) return true;
  std::cerr << "corvane-cli: cannot connect to " << m_options.address << ":" << m_options.port << '\n';
  return false;
}

bool DxpMatch::Act() {
  if (m_session.OurTurn()) {
    const Clock::time_point start = Clock::now();
    const ComputerTurn turn = SearchSideToMove(m_session.game().position, m_options.settings);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
    m_session.PlayOurMove(turn.move, static_cast<int>(seconds));
    return true;
  }
  if (!m_options.initiator || m_session.state() != DxpSession::State::kIdle ||
      m_gamesAsked == m_options.games)
    return false;
  ++m_gamesAsked;
  m_session.RequestGame({m_options.colour, m_options.start, m_options.moves, kThinkingMinutes,
                         m_gamesAsked == m_options.games});
  return true;
}

// Or until a GAMEEND the peer owes is overdue.
void DxpMatch::WaitForThePeer() {
  const std::optional<std::int64_t> endDue = m_session.MsUntilPeersEnd();
  const auto heard = [this] { return m_closed || m_link->ArrivalsWaiting() > 0; };
  std::unique_lock<std::mutex> lock(m_mutex);
  if (endDue)
    m_changed.wait_for(lock, std::chrono::milliseconds(*endDue), heard);
  else
    m_changed.wait(lock, heard);
}

void DxpMatch::TakeArrivals() {
  for (const CNetLink::Arrival& arrival : m_link->TakeArrivals(kMessagesAtOnce)) {
    m_session.Receive(arrival.record, arrival.overlong);
    if (m_status) return;
  }
}

// The connection is gone before the match was over. A follower whose initiator leaves
// between games has played what it was asked to. A game the rules had already decided
// (the side to move has no move left) keeps its result; any other is unfinished, "*".
int DxpMatch::Lost() {
  const DxpSession::State state = m_session.state();
  if (!m_options.initiator && state == DxpSession::State::kIdle && m_gamesEnded > 0) return 0;
  if (m_gameOpen) {
    DxpGame game = m_session.game();
    game.result = ResultByRules(game.position);
    if (game.result != "*") PrintGameEnd(game.result, game.position);
    Record(game);
  }
  std::cerr << "corvane-cli: the connection to the other program was lost";
  if (m_gameOpen) std::cerr << " during game " << m_session.game().number;
  std::cerr << '\n';
  return kLost;
}

void DxpMatch::GameStarted(const DxpGame& game) {
  m_gameOpen = true;
  std::cout << "game " << game.number << ": " << Name(kWhite, game) << " - " << Name(kBlack, game)
            << std::endl;
  m_lines.emplace(game.start);
}

void DxpMatch::GameEnded(const DxpGame& game, const std::string&) {
  m_gameOpen = false;
  ++m_gamesEnded;
  PrintGameEnd(game.result, game.position);
  std::cout.flush();
  Record(game);
}

void DxpMatch::TakenBack(const DxpGame& game) {
  m_lines.emplace(game.start);
  for (const Path& move : game.moves) m_lines->Play(move);
  const std::size_t plies = game.moves.size() + (game.start.sideToMove == kBlack ? 1 : 0);
  std::cout << "back to move " << plies / 2 + 1 << ", " << ColourName(game.position.sideToMove) << " to move"
            << std::endl;
}

// Every game so far, the file rewritten whole after each.
void DxpMatch::Record(const DxpGame& game) {
  if (!m_options.pdn) return;
  PdnGame pdn;
  pdn.tags = GameTags("Corvane DXP match", std::to_string(game.number), Name(kWhite, game),
                      Name(kBlack, game), game.result);
  pdn.start = game.start;
  pdn.moves = game.moves;
  pdn.result = game.result;
  m_record.push_back(pdn);
  std::string text;
  for (const PdnGame& each : m_record) {
    if (!text.empty()) text += '\n';
    text += WritePdn(each);
  }
  std::string error;
  if (ReplaceFile(*m_options.pdn, text, error)) return;
  Fail("cannot write " + error);
  m_status = kUsageError;
}

std::string DxpMatch::Name(char colour, const DxpGame& game) const {
  if (colour == game.ourColour) return m_ourName;
  return game.peerName.empty() ? "?" : ShownDxpText(game.peerName);
}

}  // namespace

int RunDxpMatch(const DxpOptions& options) { return DxpMatch(options).Run(); }
