#pragma once
// The commands on the game the view shows, which come first in the chain of command
// targets: the game's own, the saved games', the internet game's and the DXP game's,
// asked in that order. The main window holds one around its view.

#include "app/game_commands.h"
#include "app/saved_game_commands.h"
#include "net/ui/dxp_game_command.h"
#include "net/ui/internet_game_command.h"

class CViewCommands : public CCmdTarget {
 public:
  // One game over the network at a time.
  explicit CViewCommands(CCorvane1View& view)
      : m_game(view),
        m_savedGames(view),
        m_internet(view, [this] { return m_dxp.GameOn(); }),
        m_dxp(view, [this] { return m_internet.internetGame() != nullptr; }) {}

  bool OnCmdMsg(int id, CCmdUI* pUI) override {
    return OfferCommand({&m_game, &m_savedGames, &m_internet, &m_dxp}, id, pUI);
  }

  CGameCommands& game() { return m_game; }
  CSavedGameCommands& savedGames() { return m_savedGames; }
  CInternetGameCommand& internet() { return m_internet; }
  CDxpGameCommand& dxp() { return m_dxp; }

 private:
  CGameCommands m_game;
  CSavedGameCommands m_savedGames;
  CInternetGameCommand m_internet;
  CDxpGameCommand m_dxp;
};
