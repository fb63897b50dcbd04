#pragma once
// Games and positions exchanged with other draughts programs: Save game as PDN, Open PDN
// game, Copy position as FEN, Paste position from FEN and Copy game as PDN. The
// clipboard is the desktop's, shared with every program. A game opened or pasted takes
// the place of the game in progress as a loaded one does (with the same question in an
// internet game); a file or text refused says why and changes nothing. The commands are
// closed while a turn is under way.

#include <QString>
#include <functional>
#include <optional>

#include "uibase/command_table.h"

class CCorvane1View;
class CSavedGameCommands;

class CExchangeCommands : public CCmdTarget {
 public:
  // `personName`: the name the person gave where there is one, otherwise empty; the
  // names the internet set-up proposes for the sides ("WHITES") are none. `programName`:
  // the name of the other program while the board shows a game against it over DXP
  // (under way, or over and left on the board), otherwise nothing.
  CExchangeCommands(CCorvane1View& view, CSavedGameCommands& savedGames, std::function<QString()> personName,
                    std::function<std::optional<QString>()> programName = {});

  bool OnCmdMsg(int id, CCmdUI* pUI) override { return m_table.OnCmdMsg(id, pUI); }

  void OnSavePdn();
  void OnOpenPdn();
  void OnCopyFen();
  void OnPasteFen();
  void OnCopyPdn();

  // The PDN of the whole game, as saved and copied.
  QString GamePdn() const;
  // Writes the game's PDN; a file that cannot be written is reported, and false returned.
  bool SavePdnToPath(const QString& path);
  // Reads the file's first game and, when it has moves, asks at which of them to set
  // it up. False when the file is refused (after its message) or the choice cancelled.
  bool OpenPdnFromPath(const QString& path);
  // Sets up the position of a FEN text (blanks around it allowed); false after the
  // message when the text is not one.
  bool PasteFenText(const QString& text);

 private:
  CCorvane1View& m_view;
  CSavedGameCommands& m_savedGames;
  std::function<QString()> m_personName;
  std::function<std::optional<QString>()> m_programName;
  CCommandTable m_table;
};
