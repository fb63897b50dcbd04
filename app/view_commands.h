#pragma once
// The commands on the game the view shows, which come first in the chain of command
// targets: the game's own, the saved games', the internet game's, the DXP game's, the
// move list's and those that exchange games and positions with other programs, asked in
// that order. The main window holds one around its view.

#include "app/exchange_commands.h"
#include "app/game_commands.h"
#include "app/move_list_command.h"
#include "app/saved_game_commands.h"
#include "net/ui/dxp_game_command.h"
#include "net/ui/internet_game.h"
#include "net/ui/internet_game_command.h"

class CViewCommands : public CCmdTarget {
 public:
  // One game over the network at a time.
  explicit CViewCommands(CCorvane1View& view)
      : m_game(view),
        m_savedGames(view),
        m_internet(view, [this] { return m_dxp.GameOn(); }),
        m_dxp(view, [this] { return m_internet.internetGame() != nullptr; }),
        m_moveList(view),
        m_exchange(
            view, m_savedGames, [this] { return PersonName(); }, [this] { return m_dxp.ProgramOnBoard(); }) {}

  bool OnCmdMsg(int id, CCmdUI* pUI) override {
    return OfferCommand({&m_game, &m_savedGames, &m_internet, &m_dxp, &m_moveList, &m_exchange}, id, pUI);
  }

  CGameCommands& game() { return m_game; }
  CSavedGameCommands& savedGames() { return m_savedGames; }
  CInternetGameCommand& internet() { return m_internet; }
  CDxpGameCommand& dxp() { return m_dxp; }
  CMoveListCommand& moveList() { return m_moveList; }
  CExchangeCommands& exchange() { return m_exchange; }

 private:
  // The name the person gave for the DXP game on the board, otherwise for the internet
  // game of this run, or the DXP game, if there has been one.
  QString PersonName() const {
    const CInternetGame* internet = m_internet.internetGame();
    const std::optional<QString> dxpName = m_dxp.PersonName();
    if (dxpName && (internet == nullptr || m_dxp.ProgramOnBoard())) return *dxpName;
    return internet != nullptr ? internet->settings().name : QString();
  }

  CGameCommands m_game;
  CSavedGameCommands m_savedGames;
  CInternetGameCommand m_internet;
  CDxpGameCommand m_dxp;
  CMoveListCommand m_moveList;
  CExchangeCommands m_exchange;
};
