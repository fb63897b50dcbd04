#include "app/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "uibase/command_ids.h"

namespace {

void AddEntry(QMenu* menu, int id, const char* label) {
  SetCommandId(menu->addAction(QString::fromUtf8(label)), id);
}

void BuildStartSaveMenu(QMenuBar& bar) {
  QMenu* menu = bar.addMenu(QString::fromUtf8("&Démarrer/Sauvegarder     "));
  AddEntry(menu, ID_NEW_GAME, "&Nouvelle Partie");
  AddEntry(menu, ID_LOAD_GAME, "&Charger une partie");
  AddEntry(menu, ID_SAVE_GAME, "&Enregistrer la partie");
  menu->addSeparator();
  AddEntry(menu, ID_APP_EXIT, "&Quitter ");
  menu->addSeparator();
  AddEntry(menu, ID_SAVE_PDN, "Enregistrer la partie en PDN...");
  AddEntry(menu, ID_OPEN_PDN, "Ouvrir une partie PDN...");
  AddEntry(menu, ID_COPY_FEN, "Copier la position en FEN");
  AddEntry(menu, ID_PASTE_FEN, "Coller une position FEN");
  AddEntry(menu, ID_COPY_PDN, "Copier la partie en PDN");
}

void BuildDifficultyMenu(QMenuBar& bar) {
  QMenu* menu = bar.addMenu(QString::fromUtf8("D&ifficulté   "));
  menu->addSeparator();
  AddEntry(menu, ID_LEVEL_1, "Très Facile \t(Niveau 1)");
  AddEntry(menu, ID_LEVEL_3, "Facile\t(Niveau 3)");
  AddEntry(menu, ID_LEVEL_5, "Moyen\t(Niveau 5)");
  AddEntry(menu, ID_LEVEL_7, "Assez Difficile\t(Niveau 7)");
  AddEntry(menu, ID_LEVEL_9, "Difficile\t(Niveau 9)");
  AddEntry(menu, ID_LEVEL_11, "Expert \t(Niveau 11)");
  menu->addSeparator();
  AddEntry(menu, ID_DIFFICULTY_SETTINGS, "Paramétrage \t");
}

void BuildOptionsMenu(QMenuBar& bar) {
  QMenu* menu = bar.addMenu(QString::fromUtf8("Options  "));
  AddEntry(menu, ID_GO_BACK, "Revenir au coup précédent");
  menu->addSeparator();
  AddEntry(menu, ID_SOUND, "Son ");
  AddEntry(menu, ID_LIGHT_MOVE, "Lumière coup ");
  AddEntry(menu, ID_RIGHT_HELP, "Aide Bouton-droit");
  menu->addSeparator();
  AddEntry(menu, ID_BOARDS_HEADING, "Damiers :");
  AddEntry(menu, ID_SKIN_CASCADE, "    Cascade");
  AddEntry(menu, ID_SKIN_SIPAN, "    Sipan");
  AddEntry(menu, ID_SKIN_SYLVAN, "    Sylvestre");
  AddEntry(menu, ID_SKIN_XIA_TIAOQI, "    Xia Tiaoqi");
  QMenu* tao = menu->addMenu(QString::fromUtf8("    Tão"));
  AddEntry(tao, ID_SKIN_YIN, "Yin");
  AddEntry(tao, ID_SKIN_YANG, "Yang");
  QMenu* ancient = menu->addMenu(QString::fromUtf8("    Ancien"));
  AddEntry(ancient, ID_SKIN_ANCIENT_LIGHT, "Clair");
  AddEntry(ancient, ID_SKIN_ANCIENT_DARK, "Sombre");
  AddEntry(menu, ID_SKIN_MARIZEL, "    Couleurs Marizel");
  AddEntry(menu, ID_SKIN_TESSALINE, "    Tessaline");
  AddEntry(menu, ID_MOVE_LIST, "Liste des coups");
  AddEntry(menu, ID_SQUARE_NUMBERS, "Numéros des cases");
}

void BuildLanguageMenu(QMenuBar& bar) {
  QMenu* menu = bar.addMenu(QString::fromUtf8("Langue"));
  AddEntry(menu, ID_LANGUAGE_GERMAN, "Allemand");
  AddEntry(menu, ID_LANGUAGE_ENGLISH, "Anglais");
  AddEntry(menu, ID_LANGUAGE_SPANISH, "Espagnol");
  AddEntry(menu, ID_LANGUAGE_FRENCH, "Français");
}

void BuildHelpMenus(QMenuBar& bar) {
  QMenu* players = bar.addMenu(QString::fromUtf8("2 Joueurs"));
  AddEntry(players, ID_INTERNET_GAME, "Démarrer une partie par Internet");
  AddEntry(players, ID_DXP_GAME, "Jouer contre un programme par DXP");
  QMenu* help = bar.addMenu(QString::fromUtf8("&?"));
  AddEntry(help, ID_GAME_RULES, "&Règle du Jeu");
  help->addSeparator();
  AddEntry(help, ID_APP_ABOUT, "&A propos de Corvane...");
}

}  // namespace

void BuildMainMenu(QMenuBar& bar) {
  BuildStartSaveMenu(bar);
  BuildDifficultyMenu(bar);
  BuildOptionsMenu(bar);
  BuildLanguageMenu(bar);
  BuildHelpMenus(bar);
  // Every separator shows where it stands, the one that opens Difficulty included.
  for (QMenu* menu : bar.findChildren<QMenu*>()) menu->setSeparatorsCollapsible(false);
}

int CommandIdOf(const QAction* action) { return action->data().toInt(); }

void SetCommandId(QAction* action, int id) { action->setData(id); }

QMenu* SubMenuAt(const QMenuBar& bar, int position) {
  const QList<QAction*> entries = bar.actions();
  return position >= 0 && position < entries.size() ? entries[position]->menu() : nullptr;
}

QMenu* SubMenuAt(const QMenu& menu, int position) {
  QAction* entry = EntryAt(menu, position);
  return entry != nullptr ? entry->menu() : nullptr;
}

QAction* EntryAt(const QMenu& menu, int position) {
  const QList<QAction*> entries = menu.actions();
  return position >= 0 && position < entries.size() ? entries[position] : nullptr;
}
