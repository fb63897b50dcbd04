#include "app/saved_game_commands.h"

#include <QDir>
#include <QFile>
#include <cstdio>

#include "app/command_line.h"
#include "app/file_dialogs.h"
#include "game/saved_game.h"
#include "uibase/command_ids.h"
#include "uibase/localised_texts.h"
#include "uibase/message_box.h"
#include "view/corvane_view.h"

namespace {

// The first line of the message for a saved game that cannot be read; it exists only
// in French. The file's name and the reason follow it in the interface language.
constexpr const char* kInvalidFileMessage = "Fichier Corvane invalide: démarrer Corvane.exe";

QString InvalidFileMessage(const QString& path, const FileError& error) {
  return QString::fromUtf8(kInvalidFileMessage) + QLatin1Char('\n') + QDir::toNativeSeparators(path) +
         QLatin1Char('\n') + FileErrorText(error);
}

}  // namespace

std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FileErrorText(const FileError& error) {
  return Tr(g_txtFileProblems, static_cast<std::size_t>(error.problem))
      .replace(QStringLiteral("%1"), QString::number(error.line))
      .replace(QStringLiteral("%2"), QString::number(error.number));
}

CSavedGameCommands::CSavedGameCommands(CCorvane1View& view)
    : m_view(view),
      m_table({{ID_LOAD_GAME, [this] { OnLoadGame(); }, {}}, {ID_SAVE_GAME, [this] { OnSaveGame(); }, {}}},
              [&view] { return view.TurnUnderWay(); }) {}

void CSavedGameCommands::OnLoadGame() {
  if (!MayLoadOverInternetGame()) return;
  const QString path = AskFileToLoad(m_view.window());
  if (!path.isEmpty()) LoadGameFromPath(path);
}

void CSavedGameCommands::OnSaveGame() {
  const QString path = AskFileToSave(m_view.window());
  if (!path.isEmpty()) SaveGameToPath(path);
}

// Nothing tells the other program of a loaded game: its board and ours would differ,
// and each side would then wait for the other's move.
bool CSavedGameCommands::MayLoadOverInternetGame() {
  if (m_view.game().m_gameMode != 2) return true;
  return AskYesNo(m_view.window(), Tr(g_txtLoadOverInternetGame, 0), Tr(g_txtLoadOverInternetGame, 1),
                  Tr(g_txtLoadOverInternetGame, 2));
}

bool CSavedGameCommands::OpenCommandLine(const QString& rawCommandLine) {
  const QString path = CommandLinePath(rawCommandLine);
  if (path.isEmpty()) return true;
  FileError error;
  if (LoadGameFromPath(path, &error)) return true;
  // Said on the terminal too, in English, for the script that started the program.
  std::fprintf(stderr, "corvane: %s: %s\n", qPrintable(path), DescribeFileError(error).c_str());
  return false;
}

// A bad file leaves the game in progress as it was; a good one replaces it.
bool CSavedGameCommands::LoadGameFromPath(const QString& path, FileError* why) {
  SavedGame saved;
  FileError error;
  if (!ReadSavedGameFile(FileSystemPath(path), saved, error)) {
    if (why != nullptr) *why = error;
    ShowMessage(m_view.isVisible() ? m_view.window() : nullptr, InvalidFileMessage(path, error),
                MessageKind::Warning);
    return false;
  }
  m_view.ReplaceGame(saved);
  return true;
}

// Reporting nothing would let the player believe the game was kept.
bool CSavedGameCommands::SaveGameToPath(const QString& path) {
  if (WriteSavedGameFile(FileSystemPath(path), SavedGameOf(m_view.game(), m_view.skin()))) return true;
  ShowMessage(m_view.window(), Tr(g_txtSaveFailed, 0).arg(QDir::toNativeSeparators(path)),
              MessageKind::Warning);
  return false;
}
