#include "app/exchange_commands.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <optional>
#include <string>

#include "app/file_dialogs.h"
#include "app/pdn_move_dlg.h"
#include "app/saved_game_commands.h"
#include "app/text_error_text.h"
#include "game/fen.h"
#include "game/file_replacement.h"
#include "game/record_exchange.h"
#include "game/small_file.h"
#include "uibase/command_ids.h"
#include "uibase/message_box.h"
#include "uibase/texts_pdn_fen.h"
#include "view/corvane_view.h"

namespace {

// A game opened in the window has at most this many moves (plies): far more than any game
// played, and few enough that a file of repeated moves cannot take gigabytes.
constexpr std::size_t kMaxOpenedMoves = 10000;

QString FileProblemText(const FileError& error) {
  if (error.problem != FileProblem::TooLarge) return FileErrorText(error);
  return Tr(g_txtPdnFen, kTxtPdnTooLarge).replace(QStringLiteral("%2"), QString::number(error.number));
}

// The reader's reason: the file's own, or what is wrong in its text.
bool ReadPdnGame(const QString& path, PdnGame& game, QString& reason) {
  std::string text;
  FileError problem;
  if (!ReadSmallFile(FileSystemPath(path), kMaxPdnBytes, text, problem)) {
    reason = FileProblemText(problem);
    return false;
  }
  TextError error;
  if (ReadPdn(text, game, error, kMaxOpenedMoves)) return true;
  reason = TextErrorText(error);
  return false;
}

// The names the internet set-up proposes for the two sides stand for no one.
bool IsSideName(const QString& name) {
  for (const LocalisedText& side : {g_txtWhites[0], g_txtBlacks[0]})
    for (const std::string& text : side.text)
      if (name == QString::fromStdString(text)) return true;
  return false;
}

}  // namespace

CExchangeCommands::CExchangeCommands(CCorvane1View& view, CSavedGameCommands& savedGames,
                                     std::function<QString()> personName,
                                     std::function<std::optional<QString>()> programName)
    : m_view(view),
      m_savedGames(savedGames),
      m_personName(std::move(personName)),
      m_programName(std::move(programName)),
      m_table({{ID_SAVE_PDN, [this] { OnSavePdn(); }, {}},
               {ID_OPEN_PDN, [this] { OnOpenPdn(); }, {}},
               {ID_COPY_FEN, [this] { OnCopyFen(); }, {}},
               {ID_PASTE_FEN, [this] { OnPasteFen(); }, {}},
               {ID_COPY_PDN, [this] { OnCopyPdn(); }, {}}},
              [&view] { return view.TurnUnderWay(); }) {}

void CExchangeCommands::OnSavePdn() {
  const QString path = AskPdnFileToSave(m_view.window());
  if (!path.isEmpty()) SavePdnToPath(path);
}

void CExchangeCommands::OnOpenPdn() {
  if (!m_savedGames.MayLoadOverInternetGame()) return;
  const QString path = AskPdnFileToOpen(m_view.window());
  if (!path.isEmpty()) OpenPdnFromPath(path);
}

// The position on the board: while looking back, the one shown there.
void CExchangeCommands::OnCopyFen() {
  const GameState& game = m_view.game();
  const std::optional<std::size_t> shown = m_view.lookingBackAt();
  const StandardPosition position =
      shown ? m_view.flow().record().PositionAt(*shown)
            : StandardPositionOf(game.m_board, game.m_humanColour, game.m_sideToMove);
  QGuiApplication::clipboard()->setText(QString::fromStdString(FormatFen(position)));
}

void CExchangeCommands::OnPasteFen() { PasteFenText(QGuiApplication::clipboard()->text()); }

void CExchangeCommands::OnCopyPdn() { QGuiApplication::clipboard()->setText(GamePdn()); }

QString CExchangeCommands::GamePdn() const {
  QString name = m_personName ? m_personName().trimmed() : QString();
  if (IsSideName(name)) name.clear();
  std::optional<std::string> program;
  if (const std::optional<QString> shown = m_programName ? m_programName() : std::nullopt)
    program = shown->trimmed().toStdString();
  return QString::fromStdString(
      WritePdn(RecordAsPdn(m_view.flow().record(), m_view.game(), name.toStdString(), program)));
}

// Reporting nothing would let the player believe the game was kept.
bool CExchangeCommands::SavePdnToPath(const QString& path) {
  std::string error;
  if (ReplaceFile(FileSystemPath(path), GamePdn().toStdString(), error)) return true;
  ShowMessage(m_view.window(),
              Tr(g_txtSaveFailed, 0).arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n') +
                  QString::fromStdString(error),
              MessageKind::Warning);
  return false;
}

bool CExchangeCommands::OpenPdnFromPath(const QString& path) {
  PdnGame game;
  QString reason;
  if (!ReadPdnGame(path, game, reason)) {
    ShowMessage(m_view.window(),
                Tr(g_txtPdnFen, kTxtInvalidPdn) + QLatin1Char('\n') + QDir::toNativeSeparators(path) +
                    QLatin1Char('\n') + reason,
                MessageKind::Warning);
    return false;
  }
  const GameRecord whole = RecordUpTo(game, game.moves.size());
  std::size_t ply = whole.size();
  if (ply > 0) {
    CPdnMoveDlg dlg(m_view.window(), whole);
    if (dlg.DoModal() != IDOK) return false;
    ply = dlg.m_ply;
  }
  m_view.SetUpGame(RecordUpTo(game, ply));
  return true;
}

bool CExchangeCommands::PasteFenText(const QString& text) {
  const QString fen = text.trimmed();
  if (fen.isEmpty()) {
    ShowMessage(m_view.window(), Tr(g_txtPdnFen, kTxtEmptyClipboard), MessageKind::Warning);
    return false;
  }
  StandardPosition position;
  TextError error;
  if (!ParseFen(fen.toStdString(), position, error)) {
    // The message's lines are its header, the reason and the text.
    ShowMessage(m_view.window(),
                Tr(g_txtPdnFen, kTxtInvalidFen) + QLatin1Char('\n') + TextErrorText(error) +
                    QLatin1Char('\n') + OneLine(fen),
                MessageKind::Warning);
    return false;
  }
  if (!m_savedGames.MayLoadOverInternetGame()) return false;
  m_view.SetUpGame(GameRecord(position));
  return true;
}
