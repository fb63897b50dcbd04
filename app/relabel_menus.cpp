#include "app/relabel_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/main_frame.h"
#include "app/main_menu.h"
#include "net/ui/dxp_texts.h"
#include "uibase/command_ids.h"
#include "uibase/texts_pdn_fen.h"
#include "uibase/toolkit_translation.h"
#include "view/move_list_dlg.h"

namespace {

struct Relabel {
  int position;
  int id;  // 0 for an entry that opens a drop-down
  const LocalisedText& text;
};

void RelabelEntries(QMenu* menu, std::initializer_list<Relabel> rows) {
  if (menu == nullptr) return;
  for (const Relabel& row : rows) {
    QAction* entry = EntryAt(*menu, row.position);
    if (entry == nullptr) continue;
    entry->setText(QString::fromStdString(row.text[g_language]));
    SetCommandId(entry, row.id);
  }
}

// The entries appended after the resource menu's, found by their identifiers: their
// positions depend on what else has been appended.
void RelabelById(QMenu* menu, std::initializer_list<std::pair<int, PdnFenText>> rows) {
  if (menu == nullptr) return;
  for (QAction* entry : menu->actions())
    for (const auto& [id, text] : rows)
      if (CommandIdOf(entry) == id) entry->setText(Tr(g_txtPdnFen, text));
}

void RelabelTitles(QMenuBar& bar) {
  const QList<QAction*> titles = bar.actions();
  for (int i = 0; i < static_cast<int>(g_txtMenuTitles.size()) && i < titles.size(); ++i) {
    titles[i]->setText(Tr(g_txtMenuTitles, static_cast<std::size_t>(i)));
    SetCommandId(titles[i], 0);
  }
}

void RelabelOptionsMenu(QMenu* options) {
  RelabelEntries(options, {{0, ID_GO_BACK, g_txtOptionsMenu[0]},
                           {2, ID_SOUND, g_txtOptionsMenu[1]},
                           {3, ID_LIGHT_MOVE, g_txtOptionsMenu[2]},
                           {4, ID_RIGHT_HELP, g_txtOptionsMenu[3]},
                           {6, ID_BOARDS_HEADING, g_txtOptionsMenu[4]},
                           {7, ID_SKIN_CASCADE, g_txtOptionsMenu[9]},
                           {9, ID_SKIN_SYLVAN, g_txtOptionsMenu[5]},
                           {12, 0, g_txtOptionsMenu[6]}});
  if (options == nullptr) return;
  RelabelEntries(SubMenuAt(*options, 12), {{0, ID_SKIN_ANCIENT_LIGHT, g_txtOptionsMenu[7]},
                                           {1, ID_SKIN_ANCIENT_DARK, g_txtOptionsMenu[8]}});
  RelabelEntries(options,
                 {{13, ID_SKIN_MARIZEL, g_txtOptionsMenu[10]}, {15, ID_MOVE_LIST, g_txtMoveList[0]}});
  RelabelById(options, {{ID_SQUARE_NUMBERS, kTxtSquareNumbersEntry}});
}

}  // namespace

void RelabelMenuBar(QMenuBar& bar) {
  RelabelTitles(bar);
  RelabelEntries(SubMenuAt(bar, 0), {{0, ID_NEW_GAME, g_txtFileMenu[0]},
                                     {1, ID_LOAD_GAME, g_txtFileMenu[1]},
                                     {2, ID_SAVE_GAME, g_txtFileMenu[2]},
                                     {4, ID_APP_EXIT, g_txtFileMenu[3]}});
  RelabelById(SubMenuAt(bar, 0), {{ID_SAVE_PDN, kTxtSavePdnEntry},
                                  {ID_OPEN_PDN, kTxtOpenPdnEntry},
                                  {ID_COPY_FEN, kTxtCopyFenEntry},
                                  {ID_PASTE_FEN, kTxtPasteFenEntry},
                                  {ID_COPY_PDN, kTxtCopyPdnEntry}});
  RelabelEntries(SubMenuAt(bar, 1), {{1, ID_LEVEL_1, g_txtLevelMenu[0]},
                                     {2, ID_LEVEL_3, g_txtLevelMenu[1]},
                                     {3, ID_LEVEL_5, g_txtLevelMenu[2]},
                                     {4, ID_LEVEL_7, g_txtLevelMenu[3]},
                                     {5, ID_LEVEL_9, g_txtLevelMenu[4]},
                                     {6, ID_LEVEL_11, g_txtLevelMenu[5]},
                                     {8, ID_DIFFICULTY_SETTINGS, g_txtLevelMenu[6]}});
  RelabelOptionsMenu(SubMenuAt(bar, 2));
  RelabelEntries(SubMenuAt(bar, 3), {{0, ID_LANGUAGE_GERMAN, g_txtLanguageMenu[0]},
                                     {1, ID_LANGUAGE_ENGLISH, g_txtLanguageMenu[1]},
                                     {2, ID_LANGUAGE_SPANISH, g_txtLanguageMenu[2]},
                                     {3, ID_LANGUAGE_FRENCH, g_txtLanguageMenu[3]}});
  RelabelEntries(SubMenuAt(bar, 4),
                 {{0, ID_INTERNET_GAME, g_txtTwoPlayersMenu[0]}, {1, ID_DXP_GAME, g_txtDxpMenu[0]}});
  RelabelEntries(SubMenuAt(bar, 5),
                 {{0, ID_GAME_RULES, g_txtHelpMenu[0]}, {2, ID_APP_ABOUT, g_txtHelpMenu[1]}});
}

void RelabelMenus(Language lang) {
  g_language = lang;
  UseToolkitTranslation(lang);
  CMainFrame* frame = MainFrame();
  if (frame == nullptr) return;
  RelabelMenuBar(*frame->menuBar());
  for (CMoveListDlg* list : frame->findChildren<CMoveListDlg*>()) list->Relabel();
}
