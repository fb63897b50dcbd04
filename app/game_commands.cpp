#include "app/game_commands.h"

#include <array>
#include <utility>

#include "app/difficulty_dlg.h"
#include "app/new_game_dlg.h"
#include "app/relabel_menus.h"
#include "app/rules_dlg.h"
#include "uibase/command_ids.h"
#include "view/corvane_view.h"

namespace {

using Command = CCommandTable::Command;

constexpr std::array<std::pair<int, int>, 6> kLevels = {{
    {ID_LEVEL_1, 1},
    {ID_LEVEL_3, 3},
    {ID_LEVEL_5, 5},
    {ID_LEVEL_7, 7},
    {ID_LEVEL_9, 9},
    {ID_LEVEL_11, 11},
}};

constexpr std::array<std::pair<int, int>, 10> kSkins = {{
    {ID_SKIN_ANCIENT_LIGHT, 0},
    {ID_SKIN_ANCIENT_DARK, 1},
    {ID_SKIN_SYLVAN, 2},
    {ID_SKIN_CASCADE, 3},
    {ID_SKIN_XIA_TIAOQI, 4},
    {ID_SKIN_YIN, 5},
    {ID_SKIN_SIPAN, 6},
    {ID_SKIN_YANG, 7},
    {ID_SKIN_TESSALINE, 8},
    {ID_SKIN_MARIZEL, 9},
}};

constexpr std::array<std::pair<int, Language>, 4> kLanguages = {{
    {ID_LANGUAGE_GERMAN, German},
    {ID_LANGUAGE_ENGLISH, English},
    {ID_LANGUAGE_SPANISH, Spanish},
    {ID_LANGUAGE_FRENCH, French},
}};

// The dialogs work on copies of the level and the style terms, as on and off.
template <typename Dialog>
void PutDifficulty(const GameState& game, Dialog& dlg) {
  dlg.m_level = game.m_level;
  dlg.m_aggressivityOn = game.m_aggressivity == 'a';
  dlg.m_defenceOn = game.m_defence == 'd';
}

template <typename Dialog>
void TakeDifficulty(const Dialog& dlg, CCorvane1View& view) {
  view.SetDifficulty(dlg.m_level, dlg.m_aggressivityOn ? 'a' : 'n', dlg.m_defenceOn ? 'd' : 'n');
}

}  // namespace

CGameCommands::CGameCommands(CCorvane1View& view)
    : m_view(view), m_table(Commands(), [&view] { return view.TurnUnderWay(); }) {}

std::vector<Command> CGameCommands::Commands() {
  const auto notInInternetGame = [this](CCmdUI& ui) { ui.Enable(m_view.game().m_gameMode != 2); };
  const auto checked = [this](bool DisplayOptions::*option) {
    return [this, option](CCmdUI& ui) { ui.SetCheck(m_view.options().*option); };
  };
  std::vector<Command> commands = {
      {ID_NEW_GAME, [this] { OnNewGame(); }, notInInternetGame},
      {ID_DIFFICULTY_SETTINGS, [this] { OnDifficultySettings(); }, notInInternetGame},
      {ID_GO_BACK, [this] { OnGoBack(); }, [this](CCmdUI& ui) { ui.Enable(m_view.HasMoveToTakeBack()); }},
      {ID_SOUND, [this] { OnSound(); }, checked(&DisplayOptions::m_soundOn), false},
      {ID_LIGHT_MOVE, [this] { OnLightMove(); }, checked(&DisplayOptions::m_lightMoveOn), false},
      {ID_RIGHT_HELP, [this] { OnRightHelp(); }, checked(&DisplayOptions::m_rightHelpOn), false},
      {ID_GAME_RULES, [this] { OnGameRules(); }, {}, false},
      {ID_SQUARE_NUMBERS, [this] { OnSquareNumbers(); }, checked(&DisplayOptions::m_squareNumbersOn)},
  };
  for (Command& command : ChoiceCommands()) commands.push_back(std::move(command));
  return commands;
}

// The entries of which one is checked: the level, the skin and the language.
std::vector<Command> CGameCommands::ChoiceCommands() {
  std::vector<Command> commands;
  for (const auto& [id, level] : kLevels)
    commands.push_back({id, [this, level] { OnLevel(level); },
                        [this, level](CCmdUI& ui) {
                          ui.SetCheck(m_view.game().m_level == level);
                          ui.Enable(m_view.game().m_gameMode != 2);
                        }});
  for (const auto& [id, skin] : kSkins)
    commands.push_back({id, [this, skin] { OnSkin(skin); },
                        [this, skin](CCmdUI& ui) { ui.SetCheck(m_view.skin() == skin); }});
  for (const auto& [id, lang] : kLanguages)
    commands.push_back({id, [this, lang] { OnLanguage(lang); },
                        [lang](CCmdUI& ui) { ui.SetCheck(g_language == lang); }, false});
  return commands;
}

void CGameCommands::OnNewGame() {
  CNewGameDlg dlg(m_view.window());
  PutDifficulty(m_view.game(), dlg);
  dlg.m_colour = m_view.game().m_humanColour;
  if (dlg.DoModal() != IDOK) return;
  TakeDifficulty(dlg, m_view);
  m_view.SetHumanColour(dlg.m_colour);
  m_view.ResetGame(1);
}

// Only the easiest level plays with both style terms; every other level without.
void CGameCommands::OnLevel(int level) {
  m_view.SetDifficulty(level, level == 1 ? 'a' : 'n', level == 1 ? 'd' : 'n');
}

void CGameCommands::OnDifficultySettings() {
  CDifficultyDlg dlg(m_view.window());
  PutDifficulty(m_view.game(), dlg);
  if (dlg.DoModal() == IDOK) TakeDifficulty(dlg, m_view);
}

void CGameCommands::OnGoBack() { m_view.TakeBack(); }

void CGameCommands::OnSound() { Toggle(&DisplayOptions::m_soundOn); }
void CGameCommands::OnLightMove() { Toggle(&DisplayOptions::m_lightMoveOn); }
void CGameCommands::OnRightHelp() { Toggle(&DisplayOptions::m_rightHelpOn); }

void CGameCommands::OnSquareNumbers() {
  Toggle(&DisplayOptions::m_squareNumbersOn);
  m_view.OnUpdate();
}

void CGameCommands::Toggle(bool DisplayOptions::*option) {
  DisplayOptions options = m_view.options();
  options.*option = !(options.*option);
  m_view.SetOptions(options);
}

void CGameCommands::OnSkin(int skin) { m_view.ChangeSkin(skin); }

void CGameCommands::OnLanguage(Language lang) {
  RelabelMenus(lang);
  if (m_view.game().m_gameOver) m_view.OnUpdate();
}

void CGameCommands::OnGameRules() {
  CRulesDlg dlg(m_view.window());
  dlg.DoModal();
}
