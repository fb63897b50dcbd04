#pragma once
// The file dialogs of the Load game and Save game commands, and of the PDN commands: one
// file type each, the game's saved games (*.cvn) or PDN games (*.pdn); the file to load
// must exist; saving asks before replacing a file and adds the type's extension to a
// name typed without one. No folder or name is proposed.

#include <QString>

class QFileDialog;
class QWidget;

inline constexpr const char* kSavedGameSuffix = "cvn";
inline constexpr const char* kPdnSuffix = "pdn";

// The dialog's one name filter from the localised type name, which already ends with
// the pattern in parentheses and may carry blanks after it.
QString FileFilter(const QString& typeName, const char* suffix);
inline QString SavedGameFilter(const QString& typeName) { return FileFilter(typeName, kSavedGameSuffix); }

// Sets a dialog up for loading (save false) or saving, in the current language.
void SetUpSavedGameDialog(QFileDialog& dialog, bool save);
void SetUpPdnDialog(QFileDialog& dialog, bool save);

// The file chosen, or empty when the dialog was cancelled.
QString AskFileToLoad(QWidget* parent);
QString AskFileToSave(QWidget* parent);
QString AskPdnFileToOpen(QWidget* parent);
QString AskPdnFileToSave(QWidget* parent);
