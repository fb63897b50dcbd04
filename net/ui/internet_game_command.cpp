#include "net/ui/internet_game_command.h"

#include "net/ui/internet_game.h"
#include "net/ui/internet_setup_dlg.h"
#include "uibase/command_ids.h"
#include "uibase/message_box.h"
#include "view/corvane_view.h"

CInternetGameCommand::CInternetGameCommand(CCorvane1View& view, std::function<bool()> otherGameOn)
    : m_view(view),
      m_otherGameOn(std::move(otherGameOn)),
      m_host(view),
      m_table({{ID_INTERNET_GAME, [this] { OnInternetGame(); },
                [this](CCmdUI& ui) { OnUpdateInternetGame(&ui); }}},
              [&view] { return view.TurnUnderWay(); }) {}

CInternetGameCommand::~CInternetGameCommand() = default;

// One internet game per run of the program.
bool CInternetGameCommand::MayStart() const {
  return m_view.game().m_gameMode != 2 && !m_internet && !(m_otherGameOn && m_otherGameOn());
}

void CInternetGameCommand::OnInternetGame() {
  if (!MayStart()) return;
  CInternetSetupDlg dlg(m_view.window());
  dlg.m_address = QString::fromLatin1(InternetSettings::kDefaultServerAddress);
  dlg.m_port = InternetSettings::kDefaultPort;
  if (dlg.DoModal() != IDOK) return;
  StartInternetGame(dlg.Settings());
}

void CInternetGameCommand::OnUpdateInternetGame(CCmdUI* pUI) const { pUI->Enable(MayStart()); }

void CInternetGameCommand::StartInternetGame(const InternetSettings& settings) {
  if (!MayStart()) return;
  QString error;
  m_internet = CInternetGame::Start(m_host, settings, error);
  if (!m_internet) ShowMessage(m_view.window(), error, MessageKind::Warning);
}
