#pragma once
// The Internet game command of the window: the set-up dialog, then the game it starts,
// one per run of the program, on the view's board. The command is closed from the
// set-up on (while the server waits for its client as in the game), in an internet game,
// while a game against a program over DXP is on, and while a turn is under way. The command line starts a
// game the same way as the dialog's OK.

#include <functional>
#include <memory>

#include "net/ui/internet_settings.h"
#include "net/ui/view_game_host.h"
#include "uibase/command_table.h"

class CCorvane1View;
class CInternetGame;

class CInternetGameCommand : public CCmdTarget {
 public:
  // `otherGameOn`: whether a game over another protocol is on.
  explicit CInternetGameCommand(CCorvane1View& view, std::function<bool()> otherGameOn = {});
  ~CInternetGameCommand() override;

  bool OnCmdMsg(int id, CCmdUI* pUI) override { return m_table.OnCmdMsg(id, pUI); }

  void OnInternetGame();
  void OnUpdateInternetGame(CCmdUI* pUI) const;
  // Starts the game the settings describe; a server that cannot listen says why in a
  // message box, and nothing changes.
  void StartInternetGame(const InternetSettings& settings);
  CInternetGame* internetGame() const { return m_internet.get(); }

 private:
  bool MayStart() const;

  CCorvane1View& m_view;
  std::function<bool()> m_otherGameOn;
  ViewGameHost m_host;
  CCommandTable m_table;
  // Last, so that it goes first: its link ends before the host it reports to.
  std::unique_ptr<CInternetGame> m_internet;
};
