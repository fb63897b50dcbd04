// The move list and the chat windows of an internet game in the main window on a screen
// of 1280 x 800: the list stands clear of the chat windows and of the board, whichever
// opens first, follows the main window's size, and stays where the person puts it; the
// line of a board that looks back ends short of the chat input.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/main_frame.h"
#include "game/board_geometry.h"
#include "net/ui/chat_input_dlg.h"
#include "net/ui/chat_log_dlg.h"
#include "net/ui/internet_game.h"
#include "net/ui/internet_setup_dlg.h"
#include "net_test_support.h"
#include "qt_test_support.h"
#include "uibase/command_ids.h"
#include "uibase/localised_texts.h"
#include "view/corvane_view.h"
#include "view/move_list_dlg.h"
#include "view_test_support.h"

namespace {

struct ListBesideChat : ::testing::Test {
  void SetUp() override {
    g_language = English;
    ASSERT_EQ(frame.screen()->size(), QSize(1280, 800));
    frame.showMaximized();
    ASSERT_TRUE(WaitUntil([&] { return frame.isMaximized() && frame.view()->width() > 1000; }));
  }
  // The server's game: the chat windows open and wait for a client.
  void OpenChat() {
    OnNextModal([port = FreeDialogPort()](QWidget* modal) {
      auto* dlg = qobject_cast<CInternetSetupDlg*>(modal);
      ASSERT_NE(dlg, nullptr);
      dlg->GetDlgItem<QLineEdit>(CInternetSetupDlg::IDC_PORT)->setText(QString::number(port));
      dlg->GetDlgItem<QPushButton>(IDOK)->click();
    });
    frame.RouteCommand(ID_INTERNET_GAME);
    ASSERT_NE(game(), nullptr);
  }
  CInternetGame* game() { return frame.commands().internet().internetGame(); }
  CMoveListDlg& ShowList() {
    frame.RouteCommand(ID_MOVE_LIST);
    return *frame.commands().moveList().window();
  }
  // The board's image on the screen.
  QRect Board() {
    const CCorvane1View& view = *frame.view();
    const auto at = [&](int x, int y) {
      return view.mapToGlobal(QPoint(x * view.width() / kLogicalWidth, y * view.height() / kLogicalHeight));
    };
    return QRect(at(kBoardImageCorner.x, kBoardImageCorner.y),
                 at(kBoardImageCorner.x + kBoardImageBox, kBoardImageCorner.y + kBoardImageBox));
  }
  // The list clear of the board, of both chat windows and inside the screen.
  bool StandsClear(const CMoveListDlg& list) {
    const QRect at = list.frameGeometry();
    return !at.intersects(Board()) && !at.intersects(game()->chatLog().frameGeometry()) &&
           !at.intersects(game()->chatInput().frameGeometry()) &&
           frame.screen()->availableGeometry().contains(at);
  }

  CMainFrame frame;
};

TEST_F(ListBesideChat, TheListOpenedAfterTheChatStandsClearOfItAndOfTheBoard) {
  OpenChat();
  CMoveListDlg& list = ShowList();
  EXPECT_TRUE(WaitUntil([&] { return list.isVisible() && StandsClear(list); }))
      << list.frameGeometry().x() << "," << list.frameGeometry().y();
  EXPECT_GE(list.height(), 150);
}

TEST_F(ListBesideChat, TheChatOpenedAfterTheListMovesItUnlessThePersonPutItThere) {
  CMoveListDlg& list = ShowList();
  const QRect before = list.frameGeometry();
  OpenChat();
  ASSERT_TRUE(WaitUntil([&] { return StandsClear(list); }));
  EXPECT_NE(list.frameGeometry(), before);

  // Put by hand over the board, it stays there through a change of the main window's size.
  list.move(frame.view()->mapToGlobal(QPoint(20, 20)));
  const QPoint put = list.pos();
  EXPECT_TRUE(list.movedByHand());
  frame.showNormal();
  frame.resize(900, 600);
  RunEventsFor(50);
  EXPECT_EQ(list.pos(), put);
}

// Maximised and restored, the list goes beside the board again: right of a window that
// leaves the screen room, over the picture's right-hand side of a maximised one, never
// over the board or the game's lines.
TEST_F(ListBesideChat, TheListFollowsTheMainWindowsSize) {
  CMoveListDlg& list = ShowList();
  const auto besideBoard = [&] {
    const QRect at = list.frameGeometry();
    const CCorvane1View& view = *frame.view();
    const int linesTop = view.mapToGlobal(QPoint(0, kMessageOrigin.y * view.height() / kLogicalHeight)).y();
    return !at.intersects(Board()) && at.bottom() < linesTop;
  };
  ASSERT_TRUE(WaitUntil(besideBoard));
  frame.showNormal();
  frame.setGeometry(0, 0, 800, 560);
  ASSERT_TRUE(WaitUntil([&] { return list.frameGeometry().left() > frame.frameGeometry().right(); }));
  frame.showMaximized();
  ASSERT_TRUE(WaitUntil([&] { return frame.isMaximized() && frame.view()->width() > 1000; }));
  EXPECT_TRUE(WaitUntil(
      [&] { return list.frameGeometry().left() < frame.frameGeometry().right() && besideBoard(); }));
}

TEST_F(ListBesideChat, TheLineOfABoardThatLooksBackEndsShortOfTheChatInput) {
  OpenChat();
  CCorvane1View& view = *frame.view();
  view.SetHumanColour(kBlack);
  view.ResetGame(1);  // the computer opens while the server waits for its client
  ASSERT_TRUE(WaitUntil([&] { return view.flow().record().size() == 1 && view.MayLookBack(); }));
  ASSERT_TRUE(view.LookBack(0));
  ASSERT_TRUE(WaitUntil([&] { return !view.TurnStepQueued(); }));
  const QImage shown = view.grab().toImage();
  const QRect input = game()->chatInput().frameGeometry();
  const double inputLeft = view.mapFromGlobal(input.topLeft()).x() * double(kLogicalWidth) / view.width();
  ASSERT_LT(inputLeft, kLogicalWidth - 100);
  const QRectF beforeInput(kMessageOrigin.x, kMessageOrigin.y, inputLeft - kMessageOrigin.x - 1, 12);
  const QRectF underInput(inputLeft + 1, kMessageOrigin.y, kLogicalWidth - inputLeft - 6,
                          6 * kMessageLineHeight);
  EXPECT_GT(DarkPixels(shown, beforeInput), 10) << "no line says the board looks back";
  EXPECT_EQ(DarkPixels(shown, underInput), 0) << "the chat input hides part of the line";
}

}  // namespace
