// Saved games through the window's commands and dialogs, the failures a user can cause
// with them, and the cursors the board shows.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "app/corvane_app.h"
#include "app/file_dialogs.h"
#include "app/main_frame.h"
#include "engine/position.h"
#include "game/saved_game.h"
#include "qt_test_support.h"
#include "uibase/command_ids.h"
#include "view_test_support.h"

namespace {

constexpr const char* kInvalidFileMessage = "Fichier Corvane invalide: démarrer Corvane.exe";

// A new game with the human playing white at level 3 without style terms, in skin 3.
const char* const kNewGameFile =
    "_N_N_N_N_N\r\nN_N_N_N_N_\r\n_N_N_N_N_N\r\nN_N_N_N_N_\r\n_X_X_X_X_X\r\n"
    "X_X_X_X_X_\r\n_B_B_B_B_B\r\nB_B_B_B_B_\r\n_B_B_B_B_B\r\nB_B_B_B_B_\r\n"
    "B\r\n3\r\nn\r\nn\r\n3\r\n\r\n";

// The lines of a message for a refused file: the French one, the file, the reason.
QStringList InvalidFileLines(const QString& path, const QString& reason) {
  return {QString::fromUtf8(kInvalidFileMessage), path, reason};
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next saved-game dialog.
void AnswerFileDialog(const QString& title, bool save, const QString& typed,
                      const std::function<void()>& then = {}) {
  AnswerFileDialogOf({title, "Corvane files (*.cvn)", "cvn", save}, typed, then);
}

}  // namespace

TEST(ViewFiles, TheFileTypeNameBecomesTheDialogsOneFilter) {
  for (const char* name : {"Corvane files (*.cvn)   ", "Archivos Corvane (*.cvn)"})
    EXPECT_EQ(SavedGameFilter(name), QString(name).trimmed());
  EXPECT_EQ(SavedGameFilter("Corvane"), "Corvane (*.cvn)");
}

// A name typed without an extension gets ".cvn"; the file is the game's exact bytes, and
// loading it into a game in another state restores the whole game.
TEST(ViewFiles, SaveThenLoadThroughTheCommandsRestoresTheGame) {
  QTemporaryDir dir;
  ShownView v;
  v.NewGame(kWhite);
  AnswerFileDialog("CORVANE : Save curent game", true, dir.filePath("new game"));
  v.m_commands.OnCmdMsg(ID_SAVE_GAME, nullptr);
  EXPECT_EQ(ReadAll(dir.filePath("new game.cvn")), QByteArray(kNewGameFile));

  // A game with captures on both sides, in another skin, level and style.
  v.Load(SavedGameBytes({"_X_X_X_X_N", "X_X_X_X_X_", "_X_X_X_X_X", "X_X_X_X_X_", "_X_X_X_X_X", "X_X_N_X_X_",
                         "_X_B_X_X_X", "X_X_X_X_X_", "_X_X_X_X_X", "X_X_X_X_X_"},
                        "B\r\n5\r\na\r\nd\r\n8\r\nB\r\nNN"));
  v.Play({6, 3}, {4, 5});
  const GameState played = v.m_view.game();
  AnswerFileDialog("CORVANE : Save curent game", true, dir.filePath("played.cvn"));
  v.m_commands.OnCmdMsg(ID_SAVE_GAME, nullptr);

  ShownView other;
  SetLevel(other.m_view, 9);
  other.NewGame(kBlack);
  other.m_commands.game().OnSkin(2);
  other.Play(other.m_view.game().m_legalMoves.front().squares.front(),
             other.m_view.game().m_legalMoves.front().squares.back());
  ASSERT_TRUE(other.m_view.HasMoveToTakeBack());
  AnswerFileDialog("CORVANE : Load game", false, dir.filePath("played.cvn"));
  other.m_commands.OnCmdMsg(ID_LOAD_GAME, nullptr);
  other.Settle();
  // Board, colour, level, style, skin and both captured rows, as they were saved.
  const GameState& loaded = other.m_view.game();
  const QByteArray file = ReadAll(dir.filePath("played.cvn"));
  EXPECT_EQ(file, QByteArray::fromStdString(WriteSavedGame(SavedGameOf(played, 8))));
  EXPECT_EQ(QByteArray::fromStdString(WriteSavedGame(SavedGameOf(loaded, other.m_view.skin()))), file);
  EXPECT_EQ(loaded.m_takenByHuman, "NNN");
  EXPECT_EQ(loaded.m_computerColour, kBlack);
  EXPECT_EQ(loaded.m_sideToMove, kWhite);
  EXPECT_EQ(loaded.m_moveCount, 0);
  EXPECT_FALSE(other.m_view.HasMoveToTakeBack());
  EXPECT_EQ(other.m_view.skinImages().SquareImage(kWhiteMan), LoadBitmapResource(340));  // Tessaline's
}

// A bad file chosen with Load game is reported, and the game in progress goes on.
TEST(ViewFiles, AnInvalidFileLoadedDuringAGameKeepsTheGame) {
  ShownView v;
  v.NewGame(kWhite);
  v.Play({6, 1}, {5, 2});
  const GameState before = v.m_view.game();
  const SavedGameFile bad("X_X_X_X_X_\r\n");
  QString message;
  AnswerFileDialog("CORVANE : Load game", false, bad.path(), [&] { AcceptNextMessageBox(&message); });
  v.m_commands.OnCmdMsg(ID_LOAD_GAME, nullptr);
  v.Settle();
  EXPECT_EQ(message.split('\n').front(), QString::fromUtf8(kInvalidFileMessage));
  AcceptNextMessageBox(&message);
  EXPECT_FALSE(
      v.m_commands.savedGames().LoadGameFromPath(bad.path() + ".gone"));  // deleted after it was chosen
  EXPECT_EQ(message.split('\n').front(), QString::fromUtf8(kInvalidFileMessage));
  EXPECT_EQ(v.m_view.game().m_board, before.m_board);
  EXPECT_EQ(v.m_view.game().m_moveCount, 2);
  EXPECT_TRUE(v.m_view.HasMoveToTakeBack());
  const Path next = v.m_view.game().m_legalMoves.front();
  v.Play(next.squares.front(), next.squares.back());
  EXPECT_EQ(v.m_view.game().m_moveCount, 4);
}

TEST(ViewFiles, ASaveThatCannotBeWrittenSaysSoInTheCurrentLanguage) {
  const struct {
    Language lang;
    QString start;
  } cases[] = {{English, "The game could not be saved"},
               {German, "Die Partie konnte nicht"},
               {Spanish, "No se ha podido guardar"},
               {French, "La partie n'a pas pu"}};
  QTemporaryDir dir;
  const QString path = dir.filePath("no such folder/game.cvn");
  ShownView v;
  for (const auto& c : cases) {
    g_language = c.lang;
    QString message;
    AcceptNextMessageBox(&message);
    EXPECT_FALSE(v.m_commands.savedGames().SaveGameToPath(path));
    EXPECT_TRUE(message.startsWith(c.start)) << message.toStdString();
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
  }
  g_language = English;
}

TEST(ViewFiles, ABadFileOnTheCommandLineEndsTheProgramBeforeAnyWindow) {
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  CCorvane1App app;
  QString message;
  AcceptNextMessageBox(&message);
  g_language = English;
  EXPECT_FALSE(app.InitInstance("\"" + data.filePath("missing.cvn") + "\""));
  EXPECT_EQ(message.split('\n'), InvalidFileLines(data.filePath("missing.cvn"), "There is no such file."));
  ASSERT_NE(app.mainWindow(), nullptr);
  EXPECT_FALSE(app.mainWindow()->isVisible());
  qunsetenv("XDG_DATA_HOME");
}

// What the reader found reaches the box in the interface language, under the French line
// and the file's name.
TEST(ViewFiles, ARefusedFileIsNamedWithTheReasonInTheInterfaceLanguage) {
  const SavedGameFile colour(
      SavedGameBytes({"_N_N_N_N_N", "N_N_N_N_N_", "_X_X_X_X_X", "X_X_X_X_X_", "_X_X_X_X_X", "X_X_X_X_X_",
                      "_X_X_X_X_X", "X_X_X_X_X_", "_B_B_B_B_B", "B_B_B_B_B_"},
                     "W\r\n3\r\nn\r\nn\r\n3\r\n"));
  // 20 pieces on the board leave room for 30 in the rows.
  const SavedGameFile captured(
      SavedGameBytes({"_N_N_N_N_N", "N_N_N_N_N_", "_X_X_X_X_X", "X_X_X_X_X_", "_X_X_X_X_X", "X_X_X_X_X_",
                      "_X_X_X_X_X", "X_X_X_X_X_", "_B_B_B_B_B", "B_B_B_B_B_"},
                     "B\r\n3\r\nn\r\nn\r\n3\r\nBBBBBBBBBBBBBBBBBBBB\r\nNNNNNNNNNNN"));
  const SavedGameFile empty("");
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const struct {
    Language lang;
    QString path;
    const char* reason;
  } cases[] = {
      {English, colour.path(), "Line 11: the player's colour must be \"B\" or \"N\"."},
      {German, colour.path(), "Zeile 11: die Farbe des Spielers muss \"B\" oder \"N\" sein."},
      {Spanish, captured.path(),
       "Línea 17: la fila de piezas capturadas tiene más piezas de las que el tablero puede haber perdido "
       "(10 como máximo con este tablero)."},
      {French, empty.path(), "Le fichier est vide."},
      {German, dir.path(), "Das ist ein Ordner, keine Datei."},
      {English, fifo, "This is not an ordinary file (a device, a pipe or a socket)."},
      {Spanish, dir.filePath("missing.cvn"), "Este archivo no existe."},
  };
  ShownView v;
  for (const auto& c : cases) {
    g_language = c.lang;
    QString message;
    AcceptNextMessageBox(&message);
    EXPECT_FALSE(v.m_commands.savedGames().LoadGameFromPath(c.path));
    EXPECT_EQ(message.split('\n'), InvalidFileLines(c.path, QString::fromUtf8(c.reason)))
        << message.toStdString();
  }
  g_language = English;
}

// The other program hears nothing of a loaded game, so the player is asked first; No
// leaves the game as it is and opens no file dialog.
TEST(ViewFiles, LoadGameInAnInternetGameAsksFirstInTheInterfaceLanguage) {
  const SavedGameFile file(SampleSavedGame());
  const struct {
    Language lang;
    bool yes;
    const char* question;
    const char* yesText;
    const char* noText;
  } cases[] = {
      {German, false,
       "Der andere Spieler sieht die Partie nicht, die Sie laden: die beiden Bretter stimmen dann nicht mehr "
       "überein. Trotzdem eine Partie laden?",
       "Ja", "Nein"},
      {English, true,
       "The other player will not see the game you load: the two boards will then differ. Load a game all "
       "the "
       "same?",
       "Yes", "No"},
  };
  for (const auto& c : cases) {
    ShownView v;
    v.NewGame(kWhite);
    ViewTestAccess::Game(v.m_view).m_gameMode = 2;
    const Board before = v.m_view.game().m_board;
    g_language = c.lang;
    bool asked = false;
    OnNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr) << "not the question";
      asked = true;
      EXPECT_EQ(box->text().toStdString(), c.question);
      EXPECT_EQ(box->button(QMessageBox::Yes)->text().toStdString(), c.yesText);
      EXPECT_EQ(box->button(QMessageBox::No)->text().toStdString(), c.noText);
      if (c.yes) AnswerFileDialog("CORVANE : Load game", false, file.path());
      box->button(c.yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // A file dialog after No would hold the command: it is closed and counted.
    bool dialogAfterNo = false;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); dialog && !c.yes) {
        dialogAfterNo = true;
        dialog->reject();
      }
    });
    watchdog.start(100);
    v.m_commands.OnCmdMsg(ID_LOAD_GAME, nullptr);
    v.Settle();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(dialogAfterNo);
    EXPECT_EQ(v.m_view.game().m_board == before, !c.yes);
    EXPECT_EQ(v.m_view.game().m_level, c.yes ? 7 : 3);
    EXPECT_EQ(v.m_view.game().m_gameMode, 2);
  }
  g_language = English;
}

TEST(ViewFiles, TheBoardsCursorsAreTheProgramsOwnWithTheirHotSpots) {
  const struct {
    CursorId id;
    QPoint hotSpot;
  } cases[] = {{CursorId::Arrow, {2, 2}}, {CursorId::Move, {16, 16}}, {CursorId::Wait, {16, 16}}};
  for (const auto& c : cases) {
    const QCursor cursor = LoadCursorResource(c.id, Qt::ArrowCursor);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << static_cast<int>(c.id);
    EXPECT_EQ(cursor.hotSpot(), c.hotSpot) << static_cast<int>(c.id);
  }
  ShownView v;
  EXPECT_EQ(v.m_view.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(v.m_view.cursor().hotSpot(), QPoint(2, 2));
}
