#pragma once
// The command that plays another program over DXP: the set-up dialog, then the game it
// starts on the view's board. The command is closed while an internet game is set up or
// played, while a DXP game waits for its program or is played, and while a turn is under
// way; once a DXP game is over it opens again for the next. The command line starts a
// game the same way as the dialog's OK.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "net/ui/dxp_settings.h"
#include "net/ui/view_game_host.h"
#include "uibase/command_table.h"

class CCorvane1View;
class CDxpGame;

class CDxpGameCommand : public CCmdTarget {
 public:
  // `internetGameOn`: whether an internet game has been set up.
  CDxpGameCommand(CCorvane1View& view, std::function<bool()> internetGameOn);
  ~CDxpGameCommand() override;

  bool OnCmdMsg(int id, CCmdUI* pUI) override { return m_table.OnCmdMsg(id, pUI); }

  void OnDxpGame();
  // Starts the game the settings describe; a follower that cannot listen says why in a
  // message box, and nothing changes.
  void StartDxpGame(const DxpSettings& settings);
  // A DXP game is set up and not yet over: the internet game's command is closed.
  bool GameOn() const;
  CDxpGame* dxpGame() const { return m_dxp.get(); }
  // The other program's name while the board shows the game against it (under way, or
  // over and left on the board, until another game or a take-back replaces it).
  std::optional<QString> ProgramOnBoard() const;
  // The name the person gave for the DXP game of this run, if there has been one.
  std::optional<QString> PersonName() const;

 private:
  bool MayStart() const;

  CCorvane1View& m_view;
  std::function<bool()> m_internetGameOn;
  ViewGameHost m_host;
  CCommandTable m_table;
  // Last, so that it goes first: its link ends before the host it reports to.
  std::unique_ptr<CDxpGame> m_dxp;
};
