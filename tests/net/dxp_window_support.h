#pragma once
// What the tests of a DXP game in the window share: the view with its commands on a
// recording world, the DXP command on it, and the move lines corvane-cli prints for the
// moves of a game.

#include <string>
#include <vector>

#include "game/standard_position.h"
#include "net/ui/dxp_game_command.h"
#include "net/ui/dxp_window_game.h"
#include "view_test_support.h"

struct DxpView {
  DxpView();

  CCorvane1View& view() { return shown.m_view; }
  const GameState& game() { return shown.m_view.game(); }
  CDxpGameCommand& command() { return shown.m_commands.dxp(); }
  CDxpGame* dxp() { return command().dxpGame(); }
  bool Enabled(int id) { return CommandEnabled(shown.m_commands, id); }
  // The initiator, playing `colour`, of the program on a loopback port.
  void Connect(int port, char colour = kWhite);
  // The board in the standard orientation.
  StandardPosition Position();
  // The legal move the person plays with the mouse, from its start to its end.
  void Play(const Path& move) { shown.Play(move.squares.front(), move.squares.back()); }

  ShownView shown;
};

// The lines corvane-cli prints for the moves, "1. 32-28", "1... 19-23".
std::vector<std::string> MoveLinesOf(const StandardPosition& start, const std::vector<Path>& moves);
