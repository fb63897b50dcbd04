#pragma once
// The menu commands on the game in the view: New game, the levels and the difficulty
// dialog, Go back to last move, the display options, the skins, the languages and
// the rules. New game, the levels and the difficulty are closed to an internet game.
// While a turn is under way the commands that would change the game under it are closed;
// the display options, the languages and the rules stay open.

#include <vector>

#include "game/play_state.h"
#include "uibase/command_table.h"
#include "uibase/localised_texts.h"

class CCorvane1View;

class CGameCommands : public CCmdTarget {
 public:
  explicit CGameCommands(CCorvane1View& view);

  bool OnCmdMsg(int id, CCmdUI* pUI) override { return m_table.OnCmdMsg(id, pUI); }

  // The new-game dialog, then a new game against the computer.
  void OnNewGame();
  // The level, and both style terms on at level 1, off at every other.
  void OnLevel(int level);
  void OnDifficultySettings();
  void OnGoBack();
  void OnSound();
  void OnLightMove();
  void OnRightHelp();
  // The square numbers on or off, drawn at once.
  void OnSquareNumbers();
  void OnSkin(int skin);
  // The menus relabelled; a finished game says so on the board in the new language.
  void OnLanguage(Language lang);
  void OnGameRules();

 private:
  std::vector<CCommandTable::Command> Commands();
  std::vector<CCommandTable::Command> ChoiceCommands();
  void Toggle(bool DisplayOptions::*option);

  CCorvane1View& m_view;
  CCommandTable m_table;
};
