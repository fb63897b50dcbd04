// Where the move list goes, from the room the window measures: right of a main window the
// screen leaves room beside, over the picture's right-hand side of a maximised one, below
// the chat windows when they stand there, and on a small screen where it covers least.

#include <gtest/gtest.h>

#include <functional>

#include "view/list_placement.h"

namespace {

// A main window filling the screen below the desktop's bar, its view under a menu bar.
ListRoom Maximised(QSize screen, std::vector<QRect> others = {}) {
  const QRect view(0, 38, screen.width(), screen.height() - 38);
  const auto down = [&](int y) { return view.top() + y * view.height() / 520; };
  return {QRect(QPoint(0, 0), screen),
          QRect(QPoint(0, 0), screen),
          QRect(QPoint(520 * view.width() / 800, down(30)), QPoint(view.right(), down(482) - 1)),
          460 * view.height() / 520,
          down(230),
          std::move(others),
          QMargins(1, 22, 1, 1)};
}

// The chat windows where an internet game opens them: from the view's top-right corner.
std::vector<QRect> ChatWindows(QSize screen) {
  const QPoint topRight(screen.width(), 38);
  return {QRect(topRight + QPoint(-300, 40), QSize(242, 283)),
          QRect(topRight + QPoint(-290, 360), QSize(260, 160))};
}

int Covered(const QRect& list, const std::vector<QRect>& others) {
  int area = 0;
  for (const QRect& other : others)
    area += list.intersected(other).width() * list.intersected(other).height();
  return area;
}

TEST(ListPlacement, BesideTheBoardAndClearOfTheOtherWindows) {
  const QSize laptop(1280, 800), small(800, 600);
  ListRoom restored = Maximised(QSize(800, 560));
  restored.screen = QRect(QPoint(0, 0), laptop);
  const int least = kSmallestList.height() + 23;
  struct Case {
    const char* name;
    ListRoom room;
    bool clear;  // of every other window
    std::function<bool(const QRect&, const ListRoom&)> where;
  };
  const Case cases[] = {
      {"right of a restored window", restored, true,
       [](const QRect& r, const ListRoom& room) { return r.left() > room.mainFrame.right(); }},
      {"above the lines of a maximised one", Maximised(laptop), true,
       [](const QRect& r, const ListRoom& room) {
         return r.bottom() < room.linesTop && r.top() > room.beside.top();
       }},
      {"below the chat windows", Maximised(laptop, ChatWindows(laptop)), true,
       [](const QRect& r, const ListRoom& room) { return r.top() > room.others[1].bottom(); }},
      {"on a small screen, where it covers least", Maximised(small, ChatWindows(small)), false,
       [least](const QRect& r, const ListRoom& room) {
         const QRect above(r.left(), room.beside.top() + kListGap, r.width(), least);
         return r.height() >= least && Covered(r, room.others) < Covered(above, room.others);
       }},
  };
  for (const Case& c : cases) {
    const QRect list = PlaceMoveList(c.room);
    EXPECT_TRUE(c.where(list, c.room)) << c.name;
    EXPECT_TRUE(c.room.screen.contains(list)) << c.name;
    EXPECT_GE(list.left(), c.room.beside.left()) << c.name << ": over the board";
    EXPECT_GE(list.height(), least) << c.name;
    if (c.clear) {
      EXPECT_EQ(Covered(list, c.room.others), 0) << c.name;
    }
  }
}

}  // namespace
