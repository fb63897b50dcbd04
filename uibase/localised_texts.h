#pragma once
// Every text of the interface that changes with the language, held in all four
// languages at once. The current language is one global that selects the column;
// dialogs and messages read their text at the moment they are shown.

#include <QString>
#include <array>
#include <cstddef>
#include <string>

enum Language { German = 0, English = 1, Spanish = 2, French = 3 };
constexpr int kLanguageCount = 4;

// The language of the interface; English until start-up has chosen one.
extern Language g_language;

// One text in the four languages, indexed by Language (UTF-8).
struct LocalisedText {
  std::array<std::string, kLanguageCount> text;

  const std::string& operator[](Language lang) const { return text[static_cast<std::size_t>(lang)]; }
};

template <std::size_t N>
using LocalisedTable = std::array<LocalisedText, N>;

extern LocalisedTable<5> g_txtMenuTitles;      // menu bar titles, positions 0 to 4
extern LocalisedTable<4> g_txtFileMenu;        // Start/Save entries
extern LocalisedTable<7> g_txtLevelMenu;       // Difficulty entries; 0 to 5 also the new-game level buttons
extern LocalisedTable<11> g_txtOptionsMenu;    // Options entries, skin heading and skin names
extern LocalisedTable<4> g_txtLanguageMenu;    // Language entries
extern LocalisedTable<1> g_txtTwoPlayersMenu;  // 2 Players entry
extern LocalisedTable<2> g_txtHelpMenu;        // "&?" entries; 1 is also the About box title
extern LocalisedTable<1> g_txtOk;              // OK buttons
extern LocalisedTable<1> g_txtCancel;          // Cancel buttons
extern LocalisedTable<6> g_txtNewGameDlg;      // new-game dialog
extern LocalisedTable<12> g_txtDifficultyDlg;  // difficulty dialog
extern LocalisedTable<1> g_txtLoadTitle;       // load file dialog title
extern LocalisedTable<1> g_txtSaveTitle;       // save file dialog title
extern LocalisedTable<1> g_txtSaveFailed;      // a game that could not be saved; %1 the file
extern LocalisedTable<1> g_txtFileFilter;      // file-type name of both file dialogs
extern LocalisedTable<13> g_txtInternetDlg;    // internet game dialog
extern LocalisedTable<1> g_txtWhites;          // white side in an internet game
extern LocalisedTable<1> g_txtBlacks;          // black side in an internet game
extern LocalisedTable<12> g_txtNetMessages;    // connection, chat and end-of-game messages
extern LocalisedTable<1> g_txtSendMessage;     // chat input button
extern LocalisedTable<1> g_txtVersion;         // About box version line
extern LocalisedTable<1> g_txtRulesTitle;      // rules dialog title
extern LocalisedTable<35> g_txtRules;          // the rules text, piece by piece
extern const LocalisedTable<2> g_txtGameOver;  // a finished game on the board (texts_game_flow.cpp)
extern const LocalisedTable<3> g_txtMoveList;  // the move list and looking back (texts_move_list.cpp)

// Why a file was refused, item n for FileProblem n; the question before a game is loaded
// in an internet game, then Yes and No (both in texts_files.cpp).
extern LocalisedTable<16> g_txtFileProblems;
extern LocalisedTable<3> g_txtLoadOverInternetGame;
extern const LocalisedTable<28> g_txtTextProblems;  // a PDN game or FEN refused (texts_text_problems.cpp)

// Chooses g_language from the system's language (the toolkit's own texts follow it) and
// fills every table.
// Called once, by the view's constructor, before anything is drawn.
void FillLocalisedTexts();

// Item `item` of a table in the current language.
template <std::size_t N>
QString Tr(const LocalisedTable<N>& table, std::size_t item) {
  return QString::fromStdString(table.at(item)[g_language]);
}
