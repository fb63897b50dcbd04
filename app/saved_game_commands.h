#pragma once
// Saved games: the Load game and Save game commands, and the loading of a file named on
// the command line or dropped on the window. Both commands stay open in an internet
// game and are closed while a turn is under way.

#include <QString>
#include <string>

#include "game/file_problem.h"
#include "uibase/command_table.h"

class CCorvane1View;

// A path as the system's calls take it.
std::string FileSystemPath(const QString& path);

// Why a file was refused, in the interface language.
QString FileErrorText(const FileError& error);

class CSavedGameCommands : public CCmdTarget {
 public:
  explicit CSavedGameCommands(CCorvane1View& view);

  bool OnCmdMsg(int id, CCmdUI* pUI) override { return m_table.OnCmdMsg(id, pUI); }

  void OnLoadGame();
  void OnSaveGame();

  // Start-up with the process's raw command line: empty leaves the empty board,
  // otherwise it names a saved game to load. False when that file is invalid (after its
  // message, and the reason in one line on standard error): the program then ends
  // before showing a window.
  bool OpenCommandLine(const QString& rawCommandLine);

  // The one way a saved game reaches the board: the Load game command, the file named
  // on the command line and a file dropped on the window all end here. An invalid file
  // is reported, with its name and the reason, and changes nothing; false then, with
  // the reason in `why` when asked for.
  bool LoadGameFromPath(const QString& path, FileError* why = nullptr);
  // In an internet game, asks whether to load a game the other player will not see;
  // true when the load may go ahead.
  bool MayLoadOverInternetGame();
  // Writes the game; a file that cannot be written is reported, and false returned.
  bool SaveGameToPath(const QString& path);

 private:
  CCorvane1View& m_view;
  CCommandTable m_table;
};
