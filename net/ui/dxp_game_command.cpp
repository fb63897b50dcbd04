#include "net/ui/dxp_game_command.h"

#include "game/game_record.h"
#include "net/ui/dxp_setup_dlg.h"
#include "net/ui/dxp_window_game.h"
#include "uibase/command_ids.h"
#include "uibase/message_box.h"
#include "view/corvane_view.h"

CDxpGameCommand::CDxpGameCommand(CCorvane1View& view, std::function<bool()> internetGameOn)
    : m_view(view),
      m_internetGameOn(std::move(internetGameOn)),
      m_host(view),
      m_table({{ID_DXP_GAME, [this] { OnDxpGame(); }, [this](CCmdUI& ui) { ui.Enable(MayStart()); }}},
              [&view] { return view.TurnUnderWay(); }) {}

CDxpGameCommand::~CDxpGameCommand() = default;

std::optional<QString> CDxpGameCommand::ProgramOnBoard() const {
  if (!m_dxp || !m_dxp->begun()) return std::nullopt;
  const DxpGame& played = m_dxp->session().game();
  const GameRecord& record = m_view.flow().record();
  if (record.start() != played.start || record.size() > played.moves.size()) return std::nullopt;
  // Under way, a move the session has taken may not be on the board yet; once the board
  // is given back, only the whole game is this game.
  if (m_dxp->finished() && record.size() != played.moves.size()) return std::nullopt;
  StandardPosition reached = played.start;
  for (std::size_t ply = 0; ply < record.size(); ++ply) reached.Play(played.moves[ply]);
  if (reached != record.present()) return std::nullopt;
  return QString::fromLatin1(ShownDxpText(played.peerName));
}

std::optional<QString> CDxpGameCommand::PersonName() const {
  if (!m_dxp) return std::nullopt;
  return m_dxp->settings().name;
}

bool CDxpGameCommand::GameOn() const { return m_dxp && !m_dxp->finished(); }

bool CDxpGameCommand::MayStart() const {
  return m_view.game().m_gameMode != 2 && !GameOn() && !(m_internetGameOn && m_internetGameOn());
}

// The dialog keeps what was chosen the last time.
void CDxpGameCommand::OnDxpGame() {
  if (!MayStart()) return;
  CDxpSetupDlg dlg(m_view.window());
  if (m_dxp) {
    const DxpSettings& last = m_dxp->settings();
    dlg.m_initiator = last.initiator;
    dlg.m_address = last.address;
    dlg.m_port = static_cast<unsigned int>(last.port);
    dlg.m_colour = last.colour;
    dlg.m_name = last.name;
  }
  if (dlg.DoModal() != IDOK) return;
  StartDxpGame(dlg.Settings());
}

void CDxpGameCommand::StartDxpGame(const DxpSettings& settings) {
  if (!MayStart()) return;
  QString error;
  std::unique_ptr<CDxpGame> game = CDxpGame::Start(m_host, m_view.clock(), settings, error);
  if (!game) return ShowMessage(m_view.window(), error, MessageKind::Warning);
  m_dxp = std::move(game);
}
