#pragma once
// Command identifiers of the menu entries and accelerators. Every menu entry carries
// its identifier; the relabelling of the menus gives it again with the new label.

// Start/Save
constexpr int ID_NEW_GAME = 32784;
constexpr int ID_FILE_NEW = 57600;   // the empty document (Ctrl+N)
constexpr int ID_LOAD_GAME = 57601;  // also the document-open command
constexpr int ID_FILE_SAVE = 57603;  // the empty document (Ctrl+S)
constexpr int ID_SAVE_GAME = 57604;
constexpr int ID_APP_EXIT = 57665;
// After Quit: games and positions exchanged as PDN and FEN.
constexpr int ID_SAVE_PDN = 32840;
constexpr int ID_OPEN_PDN = 32841;
constexpr int ID_COPY_FEN = 32842;
constexpr int ID_PASTE_FEN = 32843;
constexpr int ID_COPY_PDN = 32844;

// Difficulty
constexpr int ID_LEVEL_1 = 32771;
constexpr int ID_LEVEL_3 = 32772;
constexpr int ID_LEVEL_5 = 32773;
constexpr int ID_LEVEL_7 = 32783;
constexpr int ID_LEVEL_9 = 32775;
constexpr int ID_LEVEL_11 = 32777;
constexpr int ID_DIFFICULTY_SETTINGS = 32778;

// Options
constexpr int ID_GO_BACK = 32792;
constexpr int ID_SOUND = 32785;
constexpr int ID_LIGHT_MOVE = 32786;
constexpr int ID_RIGHT_HELP = 32787;
constexpr int ID_BOARDS_HEADING = 32805;  // a heading: no handler, always greyed
constexpr int ID_SKIN_ANCIENT_LIGHT = 32806;
constexpr int ID_SKIN_ANCIENT_DARK = 32788;
constexpr int ID_SKIN_SYLVAN = 32802;
constexpr int ID_SKIN_CASCADE = 32807;
constexpr int ID_SKIN_XIA_TIAOQI = 32808;
constexpr int ID_SKIN_YIN = 32809;
constexpr int ID_SKIN_SIPAN = 32810;
constexpr int ID_SKIN_YANG = 32811;
constexpr int ID_SKIN_TESSALINE = 32812;
constexpr int ID_SKIN_MARIZEL = 32813;
constexpr int ID_MOVE_LIST = 32830;       // after the skins: shows or hides the move list
constexpr int ID_SQUARE_NUMBERS = 32845;  // appended at the end of Options

// Language
constexpr int ID_LANGUAGE_GERMAN = 32793;
constexpr int ID_LANGUAGE_ENGLISH = 32794;
constexpr int ID_LANGUAGE_SPANISH = 32795;
constexpr int ID_LANGUAGE_FRENCH = 32796;

// 2 Players
constexpr int ID_INTERNET_GAME = 32790;
constexpr int ID_DXP_GAME = 32850;  // a program over DXP

// ?
constexpr int ID_GAME_RULES = 32779;
constexpr int ID_APP_ABOUT = 57664;

// Accelerators with no handler anywhere: the keys do nothing.
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;
