// Saved games: the Load game and Save game commands, and the loading of a file named on
// the command line or dropped on the window.

#include <QDir>
#include <QFile>

#include "app/localised_texts.h"
#include "app/message_box.h"
#include "game/saved_game.h"
#include "view/corvane_view.h"
#include "view/file_dialogs.h"

namespace {

// The one message for a saved game that cannot be read; it exists only in French.
constexpr const char* kInvalidFileMessage = "Fichier Corvane invalide: démarrer Corvane.exe";

std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

void CCorvane1View::OnLoadGame() {
  const QString path = AskFileToLoad(window());
  if (!path.isEmpty()) LoadGameFromPath(path);
}

void CCorvane1View::OnSaveGame() {
  const QString path = AskFileToSave(window());
  if (!path.isEmpty()) SaveGameToPath(path);
}

// A bad file leaves the game in progress as it was. A good one replaces it: the turn
// under way is forgotten, the picture is rebuilt in the file's skin, and the human is
// to move with nothing to take back.
bool CCorvane1View::LoadGameFromPath(const QString& path) {
  SavedGame saved;
  std::string error;
  if (!ReadSavedGameFile(FileSystemPath(path), saved, error)) {
    ShowMessage(isVisible() ? window() : nullptr, QString::fromUtf8(kInvalidFileMessage),
                MessageKind::Warning);
    return false;
  }
  CancelSearch();
  m_flow.AbandonTurn();
  m_memDC.Discard();
  LoadSavedGame(m_game, saved);
  m_skin = saved.skin;
  m_flow.ClearHistory();
  OnUpdate();
  return true;
}

// Reporting nothing would let the player believe the game was kept.
bool CCorvane1View::SaveGameToPath(const QString& path) {
  if (WriteSavedGameFile(FileSystemPath(path), SavedGameOf(m_game, m_skin))) return true;
  ShowMessage(window(), Tr(g_txtSaveFailed, 0).arg(QDir::toNativeSeparators(path)), MessageKind::Warning);
  return false;
}
