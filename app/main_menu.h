#pragma once
// The main menu: six drop-downs with their entries at fixed positions (separators
// count), each entry carrying its command identifier. The labels are the French ones
// of the program's resources; the first paint relabels them in the current language.

class QAction;
class QMenu;
class QMenuBar;

// Fills an empty menu bar.
void BuildMainMenu(QMenuBar& bar);

// The command identifier an entry carries; 0 for separators and drop-down titles.
int CommandIdOf(const QAction* action);
void SetCommandId(QAction* action, int id);

// The drop-down at a position of the menu bar, or of another drop-down; null when
// that position holds no drop-down.
QMenu* SubMenuAt(const QMenuBar& bar, int position);
QMenu* SubMenuAt(const QMenu& menu, int position);

// The entry at a position of a drop-down, or null.
QAction* EntryAt(const QMenu& menu, int position);
