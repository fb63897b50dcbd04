// The main menu: its entries and identifiers, the relabelling in each language, the
// check and grey rules, the commands and the accelerators.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <thread>

#include "app/corvane_app.h"
#include "app/main_frame.h"
#include "app/main_menu.h"
#include "app/relabel_menus.h"
#include "net/ui/dxp_texts.h"
#include "qt_test_support.h"
#include "uibase/command_ids.h"
#include "uibase/texts_pdn_fen.h"
#include "view/corvane_view.h"
#include "view_test_access.h"

namespace {

constexpr int kSeparator = -1;
constexpr int kDropDown = 0;

class MainMenu : public ::testing::Test {
 protected:
  QMenuBar& bar() { return *m_frame.menuBar(); }
  QMenu& menu(int index) { return *SubMenuAt(bar(), index); }
  QMenu& ancient() { return *SubMenuAt(menu(2), 12); }
  QMenu& tao() { return *SubMenuAt(menu(2), 11); }
  QAction& entry(int index, int position) { return *EntryAt(menu(index), position); }
  CCorvane1View& view() { return *m_frame.view(); }
  const GameState& game() { return view().game(); }

  // The entry's state as the menu shows it once opened.
  std::pair<bool, bool> EnabledChecked(QMenu& holder, int position) {
    emit holder.aboutToShow();
    const QAction* action = EntryAt(holder, position);
    return {action->isEnabled(), action->isChecked()};
  }
  bool Enabled(QMenu& holder, int position) { return EnabledChecked(holder, position).first; }
  bool Checked(QMenu& holder, int position) { return EnabledChecked(holder, position).second; }

  QStringList AllLabels() {
    QStringList labels;
    for (QAction* title : bar().actions()) {
      labels << title->text();
      for (QMenu* m : title->menu()->findChildren<QMenu*>())
        for (QAction* a : m->actions()) labels << a->text() + "#" + QString::number(CommandIdOf(a));
      for (QAction* a : title->menu()->actions()) labels << a->text() + "#" + QString::number(CommandIdOf(a));
    }
    return labels;
  }

  CCorvane1App m_app;
  CMainFrame m_frame{&m_app};
};

struct Entry {
  int menu;  // 0 to 5, 12 for Ancient and 11 for Tão inside Options
  int position;
  int id;  // kSeparator, kDropDown or a command
  const char* resourceLabel;
};

const Entry kResourceMenu[] = {
    {0, 0, ID_NEW_GAME, "&Nouvelle Partie"},
    {0, 1, ID_LOAD_GAME, "&Charger une partie"},
    {0, 2, ID_SAVE_GAME, "&Enregistrer la partie"},
    {0, 3, kSeparator, ""},
    {0, 4, ID_APP_EXIT, "&Quitter "},
    {0, 5, kSeparator, ""},
    {0, 6, ID_SAVE_PDN, "Enregistrer la partie en PDN..."},
    {0, 7, ID_OPEN_PDN, "Ouvrir une partie PDN..."},
    {0, 8, ID_COPY_FEN, "Copier la position en FEN"},
    {0, 9, ID_PASTE_FEN, "Coller une position FEN"},
    {0, 10, ID_COPY_PDN, "Copier la partie en PDN"},
    {1, 0, kSeparator, ""},
    {1, 1, ID_LEVEL_1, "Très Facile \t(Niveau 1)"},
    {1, 2, ID_LEVEL_3, "Facile\t(Niveau 3)"},
    {1, 3, ID_LEVEL_5, "Moyen\t(Niveau 5)"},
    {1, 4, ID_LEVEL_7, "Assez Difficile\t(Niveau 7)"},
    {1, 5, ID_LEVEL_9, "Difficile\t(Niveau 9)"},
    {1, 6, ID_LEVEL_11, "Expert \t(Niveau 11)"},
    {1, 7, kSeparator, ""},
    {1, 8, ID_DIFFICULTY_SETTINGS, "Paramétrage \t"},
    {2, 0, ID_GO_BACK, "Revenir au coup précédent"},
    {2, 1, kSeparator, ""},
    {2, 2, ID_SOUND, "Son "},
    {2, 3, ID_LIGHT_MOVE, "Lumière coup "},
    {2, 4, ID_RIGHT_HELP, "Aide Bouton-droit"},
    {2, 5, kSeparator, ""},
    {2, 6, ID_BOARDS_HEADING, "Damiers :"},
    {2, 7, ID_SKIN_CASCADE, "    Cascade"},
    {2, 8, ID_SKIN_SIPAN, "    Sipan"},
    {2, 9, ID_SKIN_SYLVAN, "    Sylvestre"},
    {2, 10, ID_SKIN_XIA_TIAOQI, "    Xia Tiaoqi"},
    {2, 11, kDropDown, "    Tão"},
    {2, 12, kDropDown, "    Ancien"},
    {2, 13, ID_SKIN_MARIZEL, "    Couleurs Marizel"},
    {2, 14, ID_SKIN_TESSALINE, "    Tessaline"},
    {2, 15, ID_MOVE_LIST, "Liste des coups"},
    {2, 16, ID_SQUARE_NUMBERS, "Numéros des cases"},
    {11, 0, ID_SKIN_YIN, "Yin"},
    {11, 1, ID_SKIN_YANG, "Yang"},
    {12, 0, ID_SKIN_ANCIENT_LIGHT, "Clair"},
    {12, 1, ID_SKIN_ANCIENT_DARK, "Sombre"},
    {3, 0, ID_LANGUAGE_GERMAN, "Allemand"},
    {3, 1, ID_LANGUAGE_ENGLISH, "Anglais"},
    {3, 2, ID_LANGUAGE_SPANISH, "Espagnol"},
    {3, 3, ID_LANGUAGE_FRENCH, "Français"},
    {4, 0, ID_INTERNET_GAME, "Démarrer une partie par Internet"},
    {4, 1, ID_DXP_GAME, "Jouer contre un programme par DXP"},
    {5, 0, ID_GAME_RULES, "&Règle du Jeu"},
    {5, 1, kSeparator, ""},
    {5, 2, ID_APP_ABOUT, "&A propos de Corvane..."},
};

}  // namespace

TEST_F(MainMenu, HoldsTheResourceEntriesAtTheirPositions) {
  const QStringList titles = {
      "&Démarrer/Sauvegarder     ", "D&ifficulté   ", "Options  ", "Langue", "2 Joueurs", "&?"};
  ASSERT_EQ(bar().actions().size(), titles.size());
  for (int i = 0; i < titles.size(); ++i) EXPECT_EQ(bar().actions()[i]->text(), titles[i]);
  EXPECT_EQ(menu(0).actions().size(), 11);
  EXPECT_EQ(menu(1).actions().size(), 9);
  EXPECT_EQ(menu(2).actions().size(), 17);  // the move list and the square numbers after them
  for (const Entry& e : kResourceMenu) {
    QMenu& holder = e.menu == 11 ? tao() : e.menu == 12 ? ancient() : menu(e.menu);
    const QAction* action = EntryAt(holder, e.position);
    ASSERT_NE(action, nullptr) << e.menu << "/" << e.position;
    EXPECT_EQ(action->isSeparator(), e.id == kSeparator) << e.menu << "/" << e.position;
    EXPECT_EQ(action->menu() != nullptr, e.id == kDropDown) << e.menu << "/" << e.position;
    if (e.id > 0) {
      EXPECT_EQ(CommandIdOf(action), e.id) << e.resourceLabel;
    }
    if (e.id != kSeparator) {
      EXPECT_EQ(action->text(), QString::fromUtf8(e.resourceLabel));
    }
  }
}

TEST_F(MainMenu, RelabellingWritesTheLanguagesLabelsAndKeepsTheIdentifiers) {
  const QStringList english = {"Start/Save    ", "Difficulty    ", "Options    ",
                               "Language    ",   "2 Players    ",  "&?"};
  const QStringList french = {
      "Démarrer/Sauvegarder    ", "Difficulté    ", "Options    ", "Langue    ", "2 Joueurs    ", "&?"};
  for (Language lang : {German, English, Spanish, French}) {
    RelabelMenus(lang);
    EXPECT_EQ(g_language, lang);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bar().actions()[i]->text(), Tr(g_txtMenuTitles, i));
    EXPECT_EQ(bar().actions()[5]->text(), "&?");
    const QStringList* exact = lang == English ? &english : lang == French ? &french : nullptr;
    for (int i = 0; exact != nullptr && i < 6; ++i) EXPECT_EQ(bar().actions()[i]->text(), (*exact)[i]);

    const struct {
      QAction* action;
      QString label;
    } relabelled[] = {
        {&entry(0, 0), Tr(g_txtFileMenu, 0)},
        {&entry(0, 4), Tr(g_txtFileMenu, 3)},
        {&entry(0, 6), Tr(g_txtPdnFen, kTxtSavePdnEntry)},
        {&entry(0, 7), Tr(g_txtPdnFen, kTxtOpenPdnEntry)},
        {&entry(0, 8), Tr(g_txtPdnFen, kTxtCopyFenEntry)},
        {&entry(0, 9), Tr(g_txtPdnFen, kTxtPasteFenEntry)},
        {&entry(0, 10), Tr(g_txtPdnFen, kTxtCopyPdnEntry)},
        {&entry(2, 15), Tr(g_txtMoveList, 0)},
        {&entry(2, 16), Tr(g_txtPdnFen, kTxtSquareNumbersEntry)},
        {&entry(1, 1), Tr(g_txtLevelMenu, 0)},
        {&entry(1, 6), Tr(g_txtLevelMenu, 5)},
        {&entry(1, 8), Tr(g_txtLevelMenu, 6)},
        {&entry(2, 0), Tr(g_txtOptionsMenu, 0)},
        {&entry(2, 4), Tr(g_txtOptionsMenu, 3)},
        {&entry(2, 6), Tr(g_txtOptionsMenu, 4)},
        {&entry(2, 7), Tr(g_txtOptionsMenu, 9)},
        {&entry(2, 9), Tr(g_txtOptionsMenu, 5)},
        {&entry(2, 12), Tr(g_txtOptionsMenu, 6)},
        {EntryAt(ancient(), 0), Tr(g_txtOptionsMenu, 7)},
        {EntryAt(ancient(), 1), Tr(g_txtOptionsMenu, 8)},
        {&entry(2, 13), Tr(g_txtOptionsMenu, 10)},
        {&entry(3, 1), Tr(g_txtLanguageMenu, 1)},
        {&entry(4, 0), Tr(g_txtTwoPlayersMenu, 0)},
        {&entry(4, 1), Tr(g_txtDxpMenu, 0)},
        {&entry(5, 0), Tr(g_txtHelpMenu, 0)},
        {&entry(5, 2), Tr(g_txtHelpMenu, 1)},
    };
    for (const auto& r : relabelled) EXPECT_EQ(r.action->text(), r.label) << lang;
    // The names that are the same in every language keep their resource labels.
    EXPECT_EQ(entry(2, 8).text(), "    Sipan");
    EXPECT_EQ(entry(2, 10).text(), "    Xia Tiaoqi");
    EXPECT_EQ(entry(2, 11).text(), "    Tão");
    EXPECT_EQ(entry(2, 14).text(), "    Tessaline");
    EXPECT_EQ(EntryAt(tao(), 1)->text(), "Yang");
    for (const Entry& e : kResourceMenu) {
      if (e.id <= 0) continue;
      QMenu& holder = e.menu == 11 ? tao() : e.menu == 12 ? ancient() : menu(e.menu);
      EXPECT_EQ(CommandIdOf(EntryAt(holder, e.position)), e.id);
    }
  }
  RelabelMenus(English);
  EXPECT_EQ(entry(1, 2).text(), "Easy \t(Level 3)");
  EXPECT_EQ(entry(2, 6).text(), " Boards :");
  EXPECT_EQ(entry(4, 1).text(), "Play a program over DXP");
  RelabelMenus(German);
  EXPECT_EQ(entry(2, 0).text(), "Zum letzten Zug zurückgehen");
  EXPECT_EQ(EntryAt(ancient(), 1)->text(), "Dunkl ");
}

TEST_F(MainMenu, RelabellingTwiceGivesTheSameLabels) {
  for (Language lang : {German, English, Spanish, French}) {
    RelabelMenus(lang);
    const QStringList once = AllLabels();
    RelabelMenus(lang);
    EXPECT_EQ(AllLabels(), once);
  }
}

TEST_F(MainMenu, StatesInAGameAgainstTheComputer) {
  RelabelMenus(Spanish);
  EXPECT_TRUE(Enabled(menu(0), 0));                   // New game
  EXPECT_TRUE(Enabled(menu(0), 1));                   // Load game
  EXPECT_TRUE(Enabled(menu(0), 2));                   // Save game
  EXPECT_TRUE(Enabled(menu(0), 4));                   // Quit
  for (int position = 6; position <= 10; ++position)  // PDN and FEN
    EXPECT_TRUE(Enabled(menu(0), position)) << position;
  EXPECT_EQ(EnabledChecked(menu(2), 15), std::make_pair(true, false));  // move list, hidden
  EXPECT_EQ(EnabledChecked(menu(2), 16), std::make_pair(true, false));  // square numbers, off
  for (int position = 1; position <= 6; ++position)  // the levels: only the current one checked
    EXPECT_EQ(EnabledChecked(menu(1), position), std::make_pair(true, position == 2));
  EXPECT_EQ(EnabledChecked(menu(1), 8), std::make_pair(true, false));  // Difficulty settings
  EXPECT_FALSE(Enabled(menu(2), 0));                                   // nothing to take back
  EXPECT_EQ(EnabledChecked(menu(2), 2), std::make_pair(true, true));   // the three toggles, on
  EXPECT_EQ(EnabledChecked(menu(2), 3), std::make_pair(true, true));
  EXPECT_EQ(EnabledChecked(menu(2), 4), std::make_pair(true, true));
  EXPECT_EQ(EnabledChecked(menu(2), 6), std::make_pair(false, false));  // "Boards :" heading
  EXPECT_TRUE(Checked(menu(2), 7));                                     // Cascade, skin 3
  EXPECT_FALSE(Checked(menu(2), 9));
  EXPECT_FALSE(Checked(ancient(), 0));
  for (int position = 0; position < 4; ++position) EXPECT_EQ(Checked(menu(3), position), position == 2);
  EXPECT_TRUE(Enabled(menu(4), 0));  // internet game
  EXPECT_TRUE(Enabled(menu(4), 1));  // a program over DXP
  EXPECT_TRUE(Enabled(menu(5), 0));
  EXPECT_TRUE(Enabled(menu(5), 2));

  SetLevel(view(), 4);  // a level the menu does not offer
  for (int position = 1; position <= 6; ++position) EXPECT_FALSE(Checked(menu(1), position));
}

TEST_F(MainMenu, StatesInAnInternetGame) {
  ViewTestAccess::Game(view()).m_gameMode = 2;
  SetLevel(view(), 9);
  EXPECT_FALSE(Enabled(menu(0), 0));  // New game
  EXPECT_TRUE(Enabled(menu(0), 1));
  EXPECT_TRUE(Enabled(menu(0), 2));
  for (int position = 1; position <= 6; ++position)  // greyed, still showing the level
    EXPECT_EQ(EnabledChecked(menu(1), position), std::make_pair(false, position == 5));
  EXPECT_FALSE(Enabled(menu(1), 8));
  EXPECT_FALSE(Enabled(menu(2), 0));
  EXPECT_TRUE(Enabled(menu(2), 2));
  EXPECT_FALSE(Enabled(menu(2), 6));
  EXPECT_TRUE(Enabled(menu(2), 7));
  EXPECT_TRUE(Enabled(tao(), 0));
  EXPECT_TRUE(Enabled(menu(3), 0));
  EXPECT_FALSE(Enabled(menu(4), 0));
  EXPECT_FALSE(Enabled(menu(4), 1));
  EXPECT_TRUE(Enabled(menu(5), 0));
  EXPECT_TRUE(Enabled(menu(5), 2));
}

// While the computer thinks every skin is closed, and so are the two drop-downs that hold
// skins: they open again once the search is over.
TEST_F(MainMenu, TheSkinDropDownsAreGreyedWithTheSkinsWhileTheComputerThinks) {
  view().SetReplyComputer([](const ReplyRequest& request, const SearchControl& control) {
    while (!control.stop->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ComputeReply(request, control);
  });
  m_frame.show();
  view().SetHumanColour(kBlack);  // the computer opens
  view().ResetGame(1);
  ASSERT_TRUE(WaitUntil([&] { return view().ComputerThinking(); }, 5000));
  for (int position : {7, 8, 9, 10, 11, 12, 13, 14, 16}) EXPECT_FALSE(Enabled(menu(2), position)) << position;
  EXPECT_TRUE(Enabled(menu(2), 15));  // the move list stays open to a look
  for (int position = 6; position <= 10; ++position) EXPECT_FALSE(Enabled(menu(0), position)) << position;
  EXPECT_FALSE(Enabled(tao(), 0));
  EXPECT_FALSE(Enabled(ancient(), 1));

  view().SetHumanColour(kWhite);
  view().ResetGame(1);  // stops the search
  ASSERT_FALSE(view().ComputerThinking());
  for (int position : {7, 8, 9, 10, 11, 12, 13, 14}) EXPECT_TRUE(Enabled(menu(2), position)) << position;
  EXPECT_TRUE(Enabled(tao(), 0));
}

TEST_F(MainMenu, LevelCommandsSetTheLevelAndTheStyleTermsOnly) {
  view().ResetGame(1);
  const Board board = game().m_board;
  const struct {
    int position;
    int level;
    char aggressivity;
    char defence;
  } steps[] = {{6, 11, 'n', 'n'}, {1, 1, 'a', 'd'}, {2, 3, 'n', 'n'},
               {4, 7, 'n', 'n'},  {1, 1, 'a', 'd'}, {5, 9, 'n', 'n'}};
  for (const auto& s : steps) {
    entry(1, s.position).trigger();
    EXPECT_EQ(game().m_level, s.level);
    EXPECT_EQ(game().m_aggressivity, s.aggressivity);
    EXPECT_EQ(game().m_defence, s.defence);
    EXPECT_TRUE(Checked(menu(1), s.position));
  }
  EXPECT_EQ(game().m_board, board);
  EXPECT_EQ(game().m_gameMode, 1);
}

TEST_F(MainMenu, TogglesSkinsAndLanguagesChangeTheirFieldsOnly) {
  const Board board = game().m_board;
  entry(2, 2).trigger();
  EXPECT_FALSE(view().options().m_soundOn);
  EXPECT_FALSE(Checked(menu(2), 2));
  entry(2, 3).trigger();
  entry(2, 4).trigger();
  EXPECT_FALSE(view().options().m_lightMoveOn);
  EXPECT_FALSE(view().options().m_rightHelpOn);
  entry(2, 2).trigger();
  EXPECT_TRUE(view().options().m_soundOn);
  EXPECT_TRUE(Checked(menu(2), 2));
  entry(2, 16).trigger();
  EXPECT_TRUE(view().options().m_squareNumbersOn);
  EXPECT_TRUE(Checked(menu(2), 16));

  const struct {
    QAction* action;
    int skin;
  } skins[] = {{EntryAt(ancient(), 0), 0}, {EntryAt(ancient(), 1), 1}, {&entry(2, 9), 2},
               {&entry(2, 7), 3},          {&entry(2, 10), 4},         {EntryAt(tao(), 0), 5},
               {&entry(2, 8), 6},          {EntryAt(tao(), 1), 7},     {&entry(2, 14), 8},
               {&entry(2, 13), 9}};
  for (const auto& s : skins) {
    s.action->trigger();
    EXPECT_EQ(view().skin(), s.skin);
  }
  EXPECT_TRUE(Checked(menu(2), 13));
  EXPECT_FALSE(Checked(menu(2), 7));

  entry(3, 0).trigger();
  EXPECT_EQ(g_language, German);
  EXPECT_EQ(bar().actions()[0]->text(), "Starten/Abspeichern    ");
  EXPECT_TRUE(Checked(menu(3), 0));
  entry(3, 3).trigger();
  EXPECT_EQ(g_language, French);
  EXPECT_EQ(entry(0, 0).text(), "Nouvelle partie");
  EXPECT_EQ(game().m_board, board);
}

TEST_F(MainMenu, DocumentKeysChangeOnlyTheTitleAndOtherKeysDoNothing) {
  m_frame.setWindowTitle("CORVANE");
  m_frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
  view().ResetGame(1);
  SetLevel(view(), 5);
  const Board board = game().m_board;

  QTest::keyClick(&m_frame, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(m_frame.windowTitle(), "Untitled - Corvane1");
  m_frame.setWindowTitle("CORVANE");
  QTest::keyClick(&m_frame, Qt::Key_S, Qt::ControlModifier);  // no file is asked for or written
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  for (auto [key, modifier] : {std::pair{Qt::Key_Z, Qt::ControlModifier},
                               {Qt::Key_X, Qt::ControlModifier},
                               {Qt::Key_C, Qt::ControlModifier},
                               {Qt::Key_V, Qt::ControlModifier},
                               {Qt::Key_F6, Qt::NoModifier},
                               {Qt::Key_Backspace, Qt::AltModifier}})
    QTest::keyClick(&m_frame, key, modifier);
  EXPECT_EQ(game().m_board, board);
  EXPECT_EQ(game().m_level, 5);
  EXPECT_EQ(game().m_gameMode, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainMenu, ControlOIsTheLoadGameCommand) {
  QList<QAction*> keys;
  for (QAction* a : m_frame.actions())
    if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_O)) keys << a;
  ASSERT_EQ(keys.size(), 1);
  EXPECT_EQ(CommandIdOf(keys[0]), ID_LOAD_GAME);
  // The menu entries show no key: the labels stand as they are.
  for (QAction* title : bar().actions())
    for (QAction* a : title->menu()->actions())
      EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
}
