// Games and positions exchanged with other programs through the window: PDN files saved
// and opened, FEN positions through the clipboard, and the square numbers on the board.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <mutex>
#include <string>
#include <vector>

#include "../core/cli_process.h"
#include "../core/fen_fixture.h"
#include "../core/hostile_files.h"
#include "app/file_dialogs.h"
#include "app/pdn_move_dlg.h"
#include "app/text_error_text.h"
#include "engine/square_numbers.h"
#include "game/fen.h"
#include "game/record_exchange.h"
#include "qt_test_support.h"
#include "uibase/command_ids.h"
#include "uibase/texts_pdn_fen.h"
#include "view/square_number_drawing.h"
#include "view_test_support.h"

namespace {

constexpr int kPlies = 6;

// The opening and six moves, each the first legal one, with a capture among them.
PdnGame SixMoveGame() {
  PdnGame game;
  game.tags = {{"Event", "Club evening"}, {"White", "Anna"}, {"Black", "Bob"}};
  StandardPosition position = game.start;
  for (int i = 0; i < kPlies; ++i) {
    game.moves.push_back(position.LegalMoves().front());
    position.Play(game.moves.back());
  }
  return game;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What `corvane-cli pdn` prints for the file, and its exit status.
std::pair<int, std::string> ToolReading(const QString& path) {
  CliProcess cli({"pdn", QFile::encodeName(path).toStdString()});
  std::string out;
  const int status = cli.Finish(&out);
  return {status, out};
}

std::string Tag(const PdnGame& game, const std::string& name) {
  for (const auto& [tag, value] : game.tags)
    if (tag == name) return value;
  return "<none>";
}

const ExpectedFileDialog kOpenPdnDialog{"CORVANE : Open PDN game", "PDN games (*.pdn)", "pdn", false};
const ExpectedFileDialog kSavePdnDialog{"CORVANE : Save game as PDN", "PDN games (*.pdn)", "pdn", true};

// Answers the dialog that chooses the position: checks that it lists the start and every
// move with the last chosen, then chooses `row` (or keeps the last) or cancels.
void AnswerMoveDialog(const GameRecord& whole, int row, bool cancel = false) {
  OnNextModal([=](QWidget* modal) {
    auto* dlg = qobject_cast<CPdnMoveDlg*>(modal);
    ASSERT_NE(dlg, nullptr) << "not the choice of the position";
    auto* list = dlg->GetDlgItem<QListWidget>(CPdnMoveDlg::IDC_MOVES);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), static_cast<int>(whole.size()) + 1);
    EXPECT_EQ(list->currentRow(), static_cast<int>(whole.size()));
    EXPECT_EQ(list->item(0)->text(), "Starting position");
    EXPECT_EQ(list->item(1)->text().toStdString(), "1. " + whole.MoveText(0));
    EXPECT_EQ(list->item(2)->text().toStdString(), "1... " + whole.MoveText(1));
    if (cancel) {
      dlg->reject();
      return;
    }
    if (row >= 0) list->setCurrentRow(row);
    dlg->accept();
  });
}

// Two kings going to and fro for `plies` moves, on one line after the set-up.
std::string KingsShuffling(int plies) {
  std::string text = "[SetUp \"1\"]\n[FEN \"W:WK46:BK15\"]\n\n";
  const char* const moves[] = {"46-41", "15-20", "41-46", "20-15"};
  for (int ply = 0; ply < plies; ++ply) {
    if (ply % 2 == 0) text += std::to_string(ply / 2 + 1) + ". ";
    text += std::string(moves[ply % 4]) + " ";
  }
  return text + "*\n";
}

// A move of the side to move after which the other side has more than one move, so that
// the computer searches; on the board as this human sees it.
Path MoveLeavingAChoice(const StandardPosition& position, char humanColour) {
  for (const Path& move : position.LegalMoves()) {
    StandardPosition after = position;
    after.Play(move);
    if (after.LegalMoves().size() > 1) return IsStandardOrientation(humanColour) ? move : TurnedHalf(move);
  }
  ADD_FAILURE() << FormatFen(position) << ": every move leaves a single reply";
  return {};
}

// The PDN file opened through the command, set up after `row` moves (-1: the last).
void OpenThroughCommand(ShownView& v, const QString& path, const PdnGame& game, int row) {
  AnswerFileDialogOf(kOpenPdnDialog, path, [&game, row] { AnswerMoveDialog(RecordUpTo(game, kPlies), row); });
  v.m_commands.OnCmdMsg(ID_OPEN_PDN, nullptr);
  v.Settle();
}

// The parts of a game a refused file or text must leave as they were.
struct Kept {
  explicit Kept(const ShownView& v)
      : board(v.m_view.game().m_board),
        human(v.m_view.game().m_humanColour),
        moveCount(v.m_view.game().m_moveCount),
        canTakeBack(v.m_view.HasMoveToTakeBack()),
        record(v.m_view.flow().record().size()) {}
  friend bool operator==(const Kept&, const Kept&) = default;
  Board board;
  char human;
  int moveCount;
  bool canTakeBack;
  std::size_t record;
};

class ViewExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    g_language = English;
    game = SixMoveGame();
    pdnPath = dir.filePath("game.pdn");
    QFile file(pdnPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WritePdn(game)));
  }
  void TearDown() override { g_language = English; }

  QTemporaryDir dir;
  PdnGame game;
  QString pdnPath;
};

}  // namespace

// The person takes the side to move at the point chosen, the computer the other side at
// the level and style in use; the record holds the file's moves up to that point.
TEST_F(ViewExchange, AnOpenedGameGoesOnWithThePersonToMoveAtTheCurrentLevel) {
  const struct {
    int row;  // -1: the default, the last move
    std::size_t ply;
    char human;
  } cases[] = {{-1, kPlies, kWhite}, {3, 3, kBlack}, {0, 0, kWhite}};
  for (const auto& c : cases) {
    ShownView v;
    v.NewGame(kWhite);
    v.m_view.SetDifficulty(5, 'a', 'n');
    v.m_commands.game().OnSkin(6);
    v.Play({6, 1}, {5, 2});
    std::mutex lock;
    std::vector<GameState> asked;
    v.m_view.SetReplyComputer([&](const ReplyRequest& request, const SearchControl& control) {
      const std::lock_guard<std::mutex> hold(lock);
      asked.push_back(request.position);
      return ComputeReply(request, control);
    });

    OpenThroughCommand(v, pdnPath, game, c.row);
    const GameState& set = v.m_view.game();
    const GameRecord expected = RecordUpTo(game, c.ply);
    EXPECT_EQ(set.m_humanColour, c.human) << c.row;
    EXPECT_EQ(set.m_sideToMove, c.human);
    EXPECT_EQ(set.m_board, BoardFor(expected.present(), c.human));
    EXPECT_EQ(set.m_level, 5);
    EXPECT_EQ(set.m_aggressivity, 'a');
    EXPECT_EQ(set.m_gameMode, 1);
    EXPECT_EQ(v.m_view.skin(), 6);
    EXPECT_FALSE(v.m_view.HasMoveToTakeBack());
    EXPECT_EQ(v.m_view.flow().record().moves(), expected.moves());
    EXPECT_EQ(v.m_view.flow().record().start(), game.start);

    const Path move = MoveLeavingAChoice(expected.present(), c.human);
    v.Play(move.squares.front(), move.squares.back());
    const std::lock_guard<std::mutex> hold(lock);
    ASSERT_EQ(asked.size(), 1u) << c.row;
    EXPECT_EQ(asked[0].m_level, 5);
    EXPECT_EQ(asked[0].m_aggressivity, 'a');
    EXPECT_EQ(asked[0].m_computerColour, OtherColour(c.human));
    EXPECT_EQ(v.m_view.game().m_moveCount, 2);
  }
}

// Cancelling the choice of the position keeps the game in progress.
TEST_F(ViewExchange, CancellingTheChoiceOfThePositionKeepsTheGame) {
  ShownView v;
  v.NewGame(kBlack);
  const Kept before(v);
  AnswerFileDialogOf(kOpenPdnDialog, pdnPath,
                     [this] { AnswerMoveDialog(RecordUpTo(game, kPlies), 0, true); });
  v.m_commands.OnCmdMsg(ID_OPEN_PDN, nullptr);
  v.Settle();
  EXPECT_EQ(Kept(v), before);
}

// The PDN the window writes is read back by the tool as the game it came from, with the
// person and the computer named on their colours; Copy game as PDN gives the same text.
TEST_F(ViewExchange, ASavedPdnIsReadBackByTheToolAsTheGameOpened) {
  const std::pair<int, std::string> original = ToolReading(pdnPath);
  ASSERT_EQ(original.first, 0);
  const struct {
    int row;
    std::size_t ply;
    const char* white;
    const char* black;
  } cases[] = {{-1, kPlies, "?", "Corvane level 5"}, {3, 3, "Corvane level 5", "?"}};
  for (const auto& c : cases) {
    ShownView v;
    SetLevel(v.m_view, 5);
    OpenThroughCommand(v, pdnPath, game, c.row);
    const QString typed = dir.filePath(QStringLiteral("saved%1").arg(c.ply));
    AnswerFileDialogOf(kSavePdnDialog, typed);
    v.m_commands.OnCmdMsg(ID_SAVE_PDN, nullptr);
    v.Settle();

    const QString saved = typed + ".pdn";
    PdnGame read;
    std::string error;
    ASSERT_TRUE(ReadPdn(ReadAll(saved).toStdString(), read, error)) << error;
    EXPECT_EQ(read.start, game.start);
    EXPECT_EQ(read.moves, RecordUpTo(game, c.ply).moves());
    EXPECT_EQ(Tag(read, "White"), c.white);
    EXPECT_EQ(Tag(read, "Black"), c.black);
    EXPECT_EQ(read.result, "*");
    if (c.ply == kPlies) {
      EXPECT_EQ(ToolReading(saved), original);
    }

    v.m_commands.OnCmdMsg(ID_COPY_PDN, nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), ReadAll(saved));
  }
}

// The moves played on the board, the computer's and the person's, with a take-back among
// them, are the moves saved; the tool reads them to the position on the board, which is
// also the position copied as FEN.
TEST_F(ViewExchange, AGamePlayedInTheWindowIsSavedAsItWasPlayed) {
  ShownView v;
  SetLevel(v.m_view, 3);
  v.NewGame(kBlack);  // the computer opens on a turned board
  for (int turn = 0; turn < 4; ++turn) {
    const Path move = v.m_view.game().m_legalMoves.front();
    v.Play(move.squares.front(), move.squares.back());
    if (turn == 2) {
      v.m_view.TakeBack();
      v.Settle();
    }
  }
  const GameState& played = v.m_view.game();
  ASSERT_EQ(played.m_sideToMove, kBlack);
  const StandardPosition onBoard = StandardPositionOf(played.m_board, kBlack, kBlack);
  const QString path = dir.filePath("played.pdn");
  ASSERT_TRUE(v.m_commands.exchange().SavePdnToPath(path));

  PdnGame read;
  std::string error;
  ASSERT_TRUE(ReadPdn(ReadAll(path).toStdString(), read, error)) << error;
  EXPECT_EQ(read.moves.size(), 7u);  // the opening move, then three pairs
  EXPECT_EQ(RecordUpTo(read, read.moves.size()).present(), onBoard);
  EXPECT_EQ(Tag(read, "White"), "Corvane level 3");
  EXPECT_EQ(Tag(read, "Black"), "?");
  EXPECT_EQ(ToolReading(path).first, 0);
  v.m_commands.OnCmdMsg(ID_COPY_FEN, nullptr);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), FormatFen(onBoard));
  // Looking back, the position shown is the one copied; the game's own comes back with it.
  ASSERT_TRUE(v.m_view.LookBack(3));
  v.m_commands.OnCmdMsg(ID_COPY_FEN, nullptr);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), FormatFen(RecordUpTo(read, 3).present()));
  v.m_view.ReturnToPresent();
  v.m_commands.OnCmdMsg(ID_COPY_FEN, nullptr);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), FormatFen(onBoard));
}

// The person is named by the name given for the internet game; none, blanks or the name
// the set-up proposes for a side are no name.
TEST_F(ViewExchange, ThePersonIsNamedWhereANameWasGiven) {
  const struct {
    QString given;
    const char* written;
  } cases[] = {{"Anna", "Anna"}, {"  Bob ", "Bob"}, {"", "?"}, {"   ", "?"}, {"WHITES", "?"}, {"NOIRS", "?"}};
  ShownView v;
  v.NewGame(kWhite);
  for (const auto& c : cases) {
    CExchangeCommands commands(v.m_view, v.m_commands.savedGames(), [&c] { return c.given; });
    PdnGame read;
    std::string error;
    ASSERT_TRUE(ReadPdn(commands.GamePdn().toStdString(), read, error)) << error;
    EXPECT_EQ(Tag(read, "White"), c.written) << c.given.toStdString();
    EXPECT_EQ(Tag(read, "Black"), "Corvane level 3");
  }
}

// A game that has ended is saved with its result.
TEST_F(ViewExchange, AFinishedGameIsSavedWithItsResult) {
  ShownView v;
  QGuiApplication::clipboard()->setText("B:W10,14:B5");
  v.m_commands.OnCmdMsg(ID_PASTE_FEN, nullptr);
  v.Settle();
  const QString path = dir.filePath("ended.pdn");
  ASSERT_TRUE(v.m_commands.exchange().SavePdnToPath(path));
  const std::pair<int, std::string> reading = ToolReading(path);
  EXPECT_EQ(reading.first, 0);
  EXPECT_NE(reading.second.find("2-0"), std::string::npos) << reading.second;
}

TEST_F(ViewExchange, APdnThatCannotBeWrittenSaysSoWithTheReason) {
  ShownView v;
  g_language = Spanish;
  QString message;
  AcceptNextMessageBox(&message);
  const QString path = dir.filePath("no such folder/game.pdn");
  EXPECT_FALSE(v.m_commands.exchange().SavePdnToPath(path));
  EXPECT_TRUE(message.startsWith("No se ha podido guardar")) << message.toStdString();
  EXPECT_TRUE(message.contains(path)) << message.toStdString();
  EXPECT_GE(message.split('\n').size(), 2);
}

// A refused file is named with the reason in the interface language, the file's own or
// what the reader found in its text (in English the tool's words), the input it quotes
// cut short; the game in progress goes on as it was.
TEST_F(ViewExchange, ARefusedPdnFileIsReportedAndTheGameGoesOn) {
  HostileFiles files;
  const auto textReason = [](const std::string& text) {
    PdnGame unused;
    std::string error;
    EXPECT_FALSE(ReadPdn(text, unused, error)) << text;
    return QString::fromStdString(error);
  };
  const std::string illegal = "[GameType \"20\"]\n\n1. 32-28 28-23 *\n";
  const std::string badFen = "[SetUp \"1\"]\n[FEN \"W:W51:B1\"]\n\n*\n";
  const std::string unclosed = "1. 32-28 { a comment never closed\n";
  const std::string badResult = "[Result \"3-0\"]\n\n1. 32-28 *\n";
  const std::string longResult = "[Result \"" + std::string(200, 'x') + "\"]\n";
  const struct {
    Language lang;
    std::string path;
    QString reason;
  } cases[] = {
      {German, files.missing(), "Diese Datei gibt es nicht."},
      {English, files.folder(), "This is a folder, not a file."},
      {Spanish, files.fifo(), "No es un archivo normal (un dispositivo, una tubería o un socket)."},
      {French, HostileFiles::endless(),
       "Ce n'est pas un fichier ordinaire (un périphérique, un tube ou une socket)."},
      {French, files.empty(), "Le fichier est vide."},
      {English, files.File("big.pdn", std::string(kMaxPdnBytes + 1, ' ')),
       "The file is larger than 16777216 bytes: it is not a PDN file."},
      {English, files.File("illegal.pdn", illegal), textReason(illegal)},
      {German, files.File("illegal.pdn", illegal), "Zeile 3: der Zug 28-23 ist hier nicht erlaubt"},
      {German, files.File("fen.pdn", badFen),
       "Zeile 2: FEN \"W:W51:B1\": bei \":B1\" wird eine Feldnummer von 1 bis 50 erwartet"},
      {Spanish, files.File("comment.pdn", unclosed),
       "línea 1: un comentario abierto con \"{\" no se cierra con \"}\""},
      {French, files.File("result.pdn", badResult),
       "ligne 1 : Result \"3-0\" n'est aucun de 2-0, 0-2, 1-1 et *"},
      {English, files.File("longresult.pdn", longResult),
       "line 1: Result \"" + QString(80, 'x') + "...\" is none of 2-0, 0-2, 1-1 and *"},
      {English, files.File("long.pdn", KingsShuffling(10001)), "line 4: the game has more than 10000 moves"},
  };
  ShownView v;
  v.NewGame(kWhite);
  v.Play({6, 1}, {5, 2});
  const Kept before(v);
  for (const auto& c : cases) {
    g_language = c.lang;
    QString message;
    AcceptNextMessageBox(&message);
    const QString path = QString::fromStdString(c.path);
    EXPECT_FALSE(v.m_commands.exchange().OpenPdnFromPath(path));
    v.Settle();
    EXPECT_EQ(message.split('\n'), QStringList({Tr(g_txtPdnFen, kTxtInvalidPdn), path, c.reason}))
        << message.toStdString();
    EXPECT_EQ(Kept(v), before) << c.path;
  }
  const Path next = v.m_view.game().m_legalMoves.front();
  v.Play(next.squares.front(), next.squares.back());
  EXPECT_EQ(v.m_view.game().m_moveCount, 4);
}

// A position copied is the one on the board, in the standard orientation whichever
// colour the person plays; the forms other programs write are taken as they come.
TEST_F(ViewExchange, APastedPositionIsCopiedBackInTheStandardForm) {
  const struct {
    const char* pasted;
    const char* copied;
    char human;
  } cases[] = {
      {"W:W31-50:B1-20", "W:W31-50:B1-20", kWhite},
      {"  B:BK22,25:W18,24,K10.\n", "B:WK10,18,24:BK22,25", kBlack},
      {"W:W28:B19:H0:F12", "W:W28:B19", kWhite},
      {"B:W31-33:B", "B:W31-33:B", kBlack},
  };
  ShownView v;
  v.m_view.SetDifficulty(7, 'n', 'd');
  for (const auto& c : cases) {
    QGuiApplication::clipboard()->setText(c.pasted);
    v.m_commands.OnCmdMsg(ID_PASTE_FEN, nullptr);
    v.Settle();
    EXPECT_EQ(v.m_view.game().m_humanColour, c.human) << c.pasted;
    EXPECT_EQ(v.m_view.game().m_level, 7);
    EXPECT_EQ(v.m_view.game().m_defence, 'd');
    EXPECT_EQ(v.m_view.flow().record().start(), Fen(c.copied));
    QGuiApplication::clipboard()->clear();
    v.m_commands.OnCmdMsg(ID_COPY_FEN, nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
  }
}

// The reason is said in the interface language, the text it quotes cut short.
TEST_F(ViewExchange, ABadClipboardTextIsReportedAndTheGameGoesOn) {
  const QString longText(500, QLatin1Char('x'));
  const struct {
    Language lang;
    QString text;
    PdnFenText message;
    QString reason;
  } cases[] = {
      {English, "", kTxtEmptyClipboard, ""},
      {German, " \n\t", kTxtEmptyClipboard, ""},
      {Spanish, "X:W1", kTxtInvalidFen, "una FEN empieza por el bando al que le toca jugar, W o B"},
      {French, "W:W51:B1", kTxtInvalidFen, "un numéro de case de 1 à 50 est attendu à \":B1\""},
      {English, "W:W31-50:B1-20:Z", kTxtInvalidFen,
       "each section after \":\" starts with a colour, W or B, or is a count, H or F"},
      {English, longText, kTxtInvalidFen, "a FEN starts with the side to move, W or B"},
      {English, "W:W1" + longText, kTxtInvalidFen, "unexpected \"" + QString(80, 'x') + "...\""},
      {German, "W:W31\n-50", kTxtInvalidFen, "unerwartet: \"-50\""},  // quoted on one line
      {German, "W:W1,1", kTxtInvalidFen, "das Feld 1 ist zweimal angegeben"},
  };
  ShownView v;
  v.NewGame(kBlack);
  const Kept before(v);
  for (const auto& c : cases) {
    g_language = c.lang;
    QGuiApplication::clipboard()->setText(c.text);
    QString message;
    AcceptNextMessageBox(&message);
    v.m_commands.OnCmdMsg(ID_PASTE_FEN, nullptr);
    v.Settle();
    const QStringList lines = message.split('\n');
    EXPECT_EQ(lines.front(), Tr(g_txtPdnFen, c.message)) << c.text.toStdString();
    if (c.message == kTxtInvalidFen) {
      ASSERT_EQ(lines.size(), 3);
      EXPECT_EQ(lines[1], c.reason);
      EXPECT_TRUE(c.text.simplified().startsWith(lines[2].chopped(lines[2].endsWith("...") ? 3 : 0)));
      EXPECT_LE(lines[2].size(), 83);
    }
    EXPECT_EQ(Kept(v), before) << c.text.toStdString();
  }
}

// The other program would not see the game set up, so the person is asked first; No
// changes nothing and opens no file dialog.
TEST_F(ViewExchange, OpeningOrPastingInAnInternetGameAsksFirst) {
  const struct {
    int command;
    bool yes;
  } cases[] = {{ID_OPEN_PDN, false}, {ID_PASTE_FEN, false}, {ID_PASTE_FEN, true}};
  for (const auto& c : cases) {
    ShownView v;
    v.NewGame(kWhite);
    ViewTestAccess::Game(v.m_view).m_gameMode = 2;
    const Kept before(v);
    QGuiApplication::clipboard()->setText("B:W28:B19");
    bool asked = false;
    OnNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr) << "not the question";
      asked = true;
      EXPECT_EQ(box->text(), Tr(g_txtLoadOverInternetGame, 0));
      box->button(c.yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    v.m_commands.OnCmdMsg(c.command, nullptr);
    v.Settle();
    EXPECT_TRUE(asked);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Kept(v) == before, !c.yes) << c.command;
    EXPECT_EQ(v.m_view.game().m_gameMode, 2);
  }
}

TEST(ViewExchangeTexts, ThePdnFileDialogsKeepTheirOneFilterInEveryLanguage) {
  for (Language lang : {German, English, Spanish, French}) {
    g_language = lang;
    for (bool save : {false, true}) {
      QFileDialog dialog;
      SetUpPdnDialog(dialog, save);
      EXPECT_EQ(dialog.windowTitle(), Tr(g_txtPdnFen, save ? kTxtSavePdnTitle : kTxtOpenPdnTitle));
      ASSERT_EQ(dialog.nameFilters().size(), 1);
      EXPECT_TRUE(dialog.nameFilters().front().endsWith("(*.pdn)")) << lang;
    }
  }
  g_language = English;
}

// Item n says TextProblem n: in English as the tool does, with the line, the FEN tag, the
// figure and the input in their places (input that holds "%2" included); in every language
// with the same places to fill.
TEST(ViewExchangeTexts, TheReasonsForATextFollowTheCodesInEveryLanguage) {
  g_language = English;
  for (int code = 0; code < kTextProblemCount; ++code) {
    TextError error(static_cast<TextProblem>(code), 7, "in%2put");
    error.line = 3;
    EXPECT_EQ(TextErrorText(error).toStdString(), DescribeTextError(error)) << code;
    error.fenTag = "W:%1";
    EXPECT_EQ(TextErrorText(error).toStdString(), DescribeTextError(error)) << code;
  }
  for (const LocalisedText& item : g_txtTextProblems)
    for (Language lang : {German, Spanish, French})
      for (const char* place : {"%1", "%2", "%3"})
        EXPECT_EQ(item[lang].find(place) == std::string::npos, item[English].find(place) == std::string::npos)
            << item[English] << " / " << item[lang];
}

namespace {

QRect NumberRect(int number, char humanColour) {
  const Box box = SquareNumberBox(SquareCorner(*SquareOfNumber(number, humanColour)), number);
  return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
}

// Pixels far brighter and far darker than the middle: figures that stand out.
std::pair<int, int> BrightAndDark(const QImage& image, QRect area) {
  int bright = 0, dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const int lightness = image.pixelColor(x, y).lightness();
      bright += lightness > 190;
      dark += lightness < 70;
    }
  return {bright, dark};
}

}  // namespace

// Number n sits on the square the person knows as n: the board turned for black turns
// the numbers with it. The numbers stand out on every skin, over empty squares and pieces.
TEST(ViewSquareNumbers, EachDarkSquareShowsItsNumberAsThePersonSeesTheBoard) {
  ShownView v;
  v.m_view.SetUpGame(GameRecord(Fen("W:W50:B1")));  // white on 50, black on 1
  v.Settle();
  const QImage without = v.m_view.offscreenImage();
  v.m_commands.OnCmdMsg(ID_SQUARE_NUMBERS, nullptr);
  v.Settle();
  const QImage white = v.m_view.offscreenImage();
  v.m_view.SetUpGame(GameRecord(Fen("B:W50:B1")));
  v.Settle();
  const QImage black = v.m_view.offscreenImage();

  for (int number = 1; number <= 50; ++number)
    EXPECT_NE(white.copy(NumberRect(number, kWhite)), without.copy(NumberRect(number, kWhite))) << number;
  for (int number : {2, 9, 23, 37, 45})  // empty squares, the same image under the number
    EXPECT_EQ(white.copy(NumberRect(number, kWhite)), black.copy(NumberRect(number, kBlack))) << number;
  EXPECT_NE(white.copy(NumberRect(2, kWhite)), white.copy(NumberRect(9, kWhite)));
  EXPECT_NE(white.copy(NumberRect(23, kWhite)), black.copy(NumberRect(23, kWhite)));  // 28 there

  for (int skin = 0; skin < 10; ++skin) {
    v.m_commands.game().OnSkin(skin);
    v.Settle();
    const QImage image = v.m_view.offscreenImage();
    for (int number : {1, 23, 50}) {  // a black man, an empty square, a white man
      const auto [bright, dark] = BrightAndDark(image, NumberRect(number, kBlack));
      EXPECT_GE(bright, 6) << "skin " << skin << ", square " << number;
      EXPECT_GE(dark, 20) << "skin " << skin << ", square " << number;
    }
  }
}
