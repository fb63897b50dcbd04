// The move list beside the board and looking back through the game: the list follows
// every change of the record, a move in it shows its position on the board read-only,
// and coming back leaves the game exactly as it was.

#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/corvane_app.h"
#include "app/main_frame.h"
#include "app/main_menu.h"
#include "app/relabel_menus.h"
#include "qt_test_support.h"
#include "uibase/command_ids.h"
#include "view/move_list_dlg.h"
#include "view_test_support.h"

namespace {

CMoveListDlg& ShowList(ShownView& v) {
  if (v.m_commands.moveList().window() == nullptr || !v.m_commands.moveList().window()->isVisible())
    v.m_commands.OnCmdMsg(ID_MOVE_LIST, nullptr);
  return *v.m_commands.moveList().window();
}

// The list's rows as they read: "1. 32-28 19-23".
QStringList Rows(const CMoveListDlg& list) {
  QStringList rows;
  const QTableWidget& table = *list.table();
  for (int row = 0; row < table.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
      if (const QTableWidgetItem* item = table.item(row, column); item && !item->text().isEmpty())
        cells << item->text();
    rows << cells.join(' ');
  }
  return rows;
}

// The human's first legal move, with the reply to it.
void PlayFirstMove(ShownView& v) {
  const Path move = v.m_view.game().m_legalMoves.front();
  v.Play(move.squares.front(), move.squares.back());
}

void ClickMove(CMoveListDlg& list, int row, int column) {
  QTableWidget& table = *list.table();
  QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                    table.visualItemRect(table.item(row, column)).center());
}

QByteArray Saved(ShownView& v, const QString& path) {
  EXPECT_TRUE(v.m_commands.savedGames().SaveGameToPath(path));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// The game as far as a player or a saved game can tell.
struct GameSnapshot {
  Board board;
  char sideToMove;
  int moveCount;
  bool gameOver;
  std::string takenByHuman, takenByOpponent;
  bool canTakeBack;
  std::size_t history, recorded;
  friend bool operator==(const GameSnapshot&, const GameSnapshot&) = default;
};

GameSnapshot Snapshot(const ShownView& v) {
  const GameState& g = v.m_view.game();
  return {g.m_board,
          g.m_sideToMove,
          g.m_moveCount,
          g.m_gameOver,
          g.m_takenByHuman,
          g.m_takenByOpponent,
          v.m_view.HasMoveToTakeBack(),
          v.m_view.flow().history().size(),
          v.m_view.flow().record().size()};
}

TEST(MoveList, ShowsTheMovesInNumberedPairsAndFollowsEveryChange) {
  ShownView v;
  v.m_world.m_msPerRead = 0;
  v.NewGame(kWhite);
  CMoveListDlg& list = ShowList(v);
  EXPECT_TRUE(list.isVisible());
  EXPECT_TRUE(Rows(list).isEmpty());
  v.Play({6, 1}, {5, 0});  // 31-26
  const GameRecord& record = v.m_view.flow().record();
  ASSERT_EQ(record.size(), 2u);
  const QString reply = QString::fromStdString(record.MoveText(1));
  EXPECT_EQ(Rows(list), QStringList{"1. 31-26 " + reply + " \u25C2"});
  EXPECT_TRUE(list.table()->item(0, 2)->font().bold());  // the last move, marked
  PlayFirstMove(v);
  ASSERT_EQ(Rows(list).size(), 2);
  EXPECT_TRUE(Rows(list)[0].endsWith(reply));
  EXPECT_FALSE(list.table()->item(0, 2)->font().bold());

  v.m_view.TakeBack();
  v.Settle();
  EXPECT_EQ(Rows(list), QStringList{"1. 31-26 " + reply + " \u25C2"});
  v.NewGame(kBlack);
  ASSERT_EQ(record.size(), 1u);  // the computer opens
  EXPECT_EQ(Rows(list), QStringList{"1. " + QString::fromStdString(record.MoveText(0)) + " \u25C2"});

  // A loaded game starts the list at its position, with the person (black) to move.
  v.Load(SavedGameBytes({"_X_X_X_X_N", "X_X_X_X_X_", "_X_X_X_X_X", "X_X_X_X_X_", "_X_X_X_X_X", "X_X_N_X_X_",
                         "_X_B_X_X_X", "X_X_X_X_X_", "_X_X_X_X_X", "X_X_X_X_X_"},
                        "N\r\n3\r\nn\r\nn\r\n3\r\n\r\n"));
  EXPECT_TRUE(Rows(list).isEmpty());
  EXPECT_TRUE(list.isVisible());  // kept shown through new games and loads
  const Path move = v.m_view.game().m_legalMoves.front();
  v.Play(move.squares.front(), move.squares.back());
  ASSERT_GE(Rows(list).size(), 1);
  EXPECT_TRUE(Rows(list)[0].startsWith("1... ")) << Rows(list)[0].toStdString();

  // A long game keeps the newest move in view, also in a list first shown after it.
  const auto lastRowShown = [](const CMoveListDlg& shown) {
    const QTableWidget& table = *shown.table();
    return table.viewport()->rect().contains(table.visualItemRect(table.item(table.rowCount() - 1, 0)));
  };
  for (int i = 0; i < 15 && !v.m_view.game().m_gameOver; ++i) PlayFirstMove(v);
  EXPECT_TRUE(lastRowShown(list));
  ShownView late;
  late.NewGame(kWhite);
  for (int i = 0; i < 20 && !late.m_view.game().m_gameOver; ++i) PlayFirstMove(late);
  EXPECT_TRUE(lastRowShown(ShowList(late)));

  v.m_commands.OnCmdMsg(ID_MOVE_LIST, nullptr);
  EXPECT_FALSE(list.isVisible());
}

// Looking back changes nothing: the game saved before, while looking and after coming back
// is the same file, the take-back still takes back, and play goes on from the present.
TEST(MoveList, LookingBackAndReturningLeavesTheGameIdentical) {
  QTemporaryDir dir;
  ShownView v;
  v.NewGame(kWhite);
  for (int i = 0; i < 5; ++i) PlayFirstMove(v);
  CMoveListDlg& list = ShowList(v);
  const QByteArray before = Saved(v, dir.filePath("before.cvn"));
  const GameSnapshot game = Snapshot(v);
  const QImage present = v.m_view.shownFrame();
  v.m_world.Clear();

  ClickMove(list, 1, 1);  // white's second move: the position after three moves
  ASSERT_EQ(v.m_view.lookingBackAt(), std::optional<std::size_t>(3));
  v.Settle();
  const QRectF line(kMessageOrigin.x, kMessageOrigin.y, 250, 12);
  EXPECT_GT(DarkPixels(v.Grab(), line), 10) << "no line says the board looks back";
  EXPECT_EQ(DarkPixels(v.m_view.shownFrame(), line), 0);
  EXPECT_NE(v.m_view.shownFrame(), present);
  EXPECT_EQ(Snapshot(v), game);
  EXPECT_EQ(Saved(v, dir.filePath("during.cvn")), before);

  for (const auto& [key, expected] : std::initializer_list<std::pair<Qt::Key, std::size_t>>{
           {Qt::Key_Left, 2}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0}, {Qt::Key_Right, 1}}) {
    QTest::keyClick(list.table(), key);
    EXPECT_EQ(v.m_view.lookingBackAt(), std::optional<std::size_t>(expected)) << key;
  }
  QTest::keyClick(list.table(), Qt::Key_PageDown);  // twenty moves on: past the present
  EXPECT_FALSE(v.m_view.lookingBackAt().has_value());
  QTest::keyClick(list.table(), Qt::Key_Home);
  v.Settle();
  ShownView opening;  // the start, drawn as a new game draws it: no piece taken yet
  opening.NewGame(kWhite);
  EXPECT_EQ(v.m_view.offscreenImage(), opening.m_view.offscreenImage());
  QTest::keyClick(list.table(), Qt::Key_End);
  EXPECT_FALSE(v.m_view.lookingBackAt().has_value());

  ClickMove(list, 0, 2);
  v.Settle();
  const Point square = PixelOf({6, 3}, v.size());  // a click anywhere on the board comes back
  QTest::mouseClick(&v.m_view, Qt::LeftButton, Qt::NoModifier, QPoint(square.x, square.y));
  v.Settle();
  EXPECT_FALSE(v.m_view.lookingBackAt().has_value());
  EXPECT_FALSE(v.m_view.flow().play().m_pieceSelected) << "the click that came back selected a piece";
  EXPECT_EQ(v.m_view.shownFrame(), present);
  EXPECT_TRUE(v.m_world.Only({"sound"}).empty()) << "looking back is silent";
  EXPECT_EQ(Snapshot(v), game);
  EXPECT_EQ(Saved(v, dir.filePath("after.cvn")), before);

  v.m_view.TakeBack();
  v.Settle();
  EXPECT_EQ(v.m_view.flow().record().size(), 8u);
  PlayFirstMove(v);
  EXPECT_EQ(v.m_view.flow().record().size(), 10u);
}

// While the computer thinks, or the remote player is to move, the list can be gone
// through but the board stays live; the computer's move brings the list back to the end.
TEST(MoveList, DuringTheComputersTurnTheBoardStaysLive) {
  ShownView v;
  std::atomic<bool> release = false;
  v.m_view.SetReplyComputer([&release](const ReplyRequest& request, const SearchControl& control) {
    while (!release && !control.stop->load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return ComputeReply(request, control);
  });
  v.NewGame(kWhite);
  release = true;
  PlayFirstMove(v);
  PlayFirstMove(v);
  release = false;
  CMoveListDlg& list = ShowList(v);
  const Path move = v.m_view.game().m_legalMoves.front();
  v.Click(move.squares.front());
  const Point to = PixelOf(move.squares.back(), v.size());
  QTest::mouseClick(&v.m_view, Qt::LeftButton, Qt::NoModifier, QPoint(to.x, to.y));
  ASSERT_TRUE(WaitUntil([&] { return v.m_view.ComputerThinking(); }));

  ClickMove(list, 0, 1);
  QTest::keyClick(list.table(), Qt::Key_Right);
  EXPECT_EQ(list.at(), 2u);
  EXPECT_FALSE(v.m_view.lookingBackAt().has_value());
  EXPECT_FALSE(v.m_view.MayLookBack());

  release = true;
  v.Settle();
  EXPECT_EQ(v.m_view.flow().record().size(), 6u);
  EXPECT_EQ(list.at(), 6u);
  EXPECT_TRUE(v.m_view.MayLookBack());
  EXPECT_TRUE(v.m_view.LookBack(2));
  v.m_view.ReturnToPresent();

  // In an internet game the remote player moves when it likes: not while it is to move.
  GameState& game = ViewTestAccess::Game(v.m_view);
  game.m_gameMode = 2;
  game.m_sideToMove = game.m_computerColour;
  EXPECT_FALSE(v.m_view.LookBack(2));
  game.m_gameOver = true;
  EXPECT_TRUE(v.m_view.LookBack(2));
}

// The entry stands after the skins, checked while the list is shown, open while the
// computer thinks, and relabelled with the window's title in every language.
TEST(MoveList, TheOptionsEntryShowsAndHidesTheList) {
  CCorvane1App app;
  CMainFrame frame(&app);
  QMenu& options = *SubMenuAt(*frame.menuBar(), 2);
  QAction& entry = *EntryAt(options, 15);
  EXPECT_EQ(CommandIdOf(&entry), ID_MOVE_LIST);
  EXPECT_EQ(entry.text(), "Liste des coups");
  const auto checked = [&] {
    emit options.aboutToShow();
    return entry.isChecked();
  };
  EXPECT_FALSE(checked());
  frame.RouteCommand(ID_MOVE_LIST);
  const QList<CMoveListDlg*> lists = frame.findChildren<CMoveListDlg*>();
  ASSERT_EQ(lists.size(), 1);
  EXPECT_TRUE(lists[0]->isVisible());
  EXPECT_TRUE(checked());
  EXPECT_TRUE(entry.isEnabled());
  for (Language lang : {German, English, Spanish, French}) {
    RelabelMenus(lang);
    EXPECT_EQ(entry.text(), Tr(g_txtMoveList, 0));
    EXPECT_EQ(CommandIdOf(&entry), ID_MOVE_LIST);
    EXPECT_EQ(lists[0]->windowTitle(), Tr(g_txtMoveList, 1));
  }
  RelabelMenus(English);
  EXPECT_EQ(entry.text(), "Move list");
  lists[0]->close();
  EXPECT_FALSE(checked());
  frame.RouteCommand(ID_MOVE_LIST);
  EXPECT_EQ(frame.findChildren<CMoveListDlg*>().size(), 1);
  EXPECT_TRUE(checked());
}

}  // namespace
