#include "view/list_placement.h"

#include <algorithm>
#include <array>

namespace {

int Covered(const QRect& list, const std::vector<QRect>& others) {
  int area = 0;
  for (const QRect& other : others) {
    const QRect common = list.intersected(other);
    area += common.width() * common.height();
  }
  return area;
}

int OuterHeight(const ListRoom& room, int inner) { return inner + room.frame.top() + room.frame.bottom(); }

// A column of the picture's right-hand side between two heights on the screen.
QRect InColumn(const ListRoom& room, int top, int bottom) {
  const int inner = std::clamp(room.beside.width() - 2 * kListGap, kSmallestList.width(), kListWidth);
  const int width = inner + room.frame.left() + room.frame.right();
  const int left = std::min(room.beside.left() + kListGap, room.screen.right() + 1 - width);
  return QRect(left, top, width, bottom - top);
}

// Below every other window that stands in the column, down to the row of taken pieces.
QRect BelowOthers(const ListRoom& room) {
  const int bottom = std::min(room.beside.bottom(), room.screen.bottom()) + 1 - kListGap;
  const QRect column = InColumn(room, room.beside.top(), bottom);
  int top = column.top() + kListGap;
  for (const QRect& other : room.others)
    if (other.intersects(column)) top = std::max(top, other.bottom() + 1 + kListGap);
  return InColumn(room, top, bottom);
}

}  // namespace

QRect PlaceMoveList(const ListRoom& room) {
  const QRect right(room.mainFrame.right() + 1 + kListGap, room.beside.top(),
                    kListWidth + room.frame.left() + room.frame.right(),
                    OuterHeight(room, std::max(room.boardHeight, kSmallestList.height())));
  const QRect above = InColumn(room, room.beside.top() + kListGap, room.linesTop - kListGap);
  const QRect below = BelowOthers(room);
  const int least = OuterHeight(room, kSmallestList.height());
  if (room.screen.contains(right) && Covered(right, room.others) == 0) return right;
  for (const QRect& place : {above, below})
    if (place.height() >= least && Covered(place, room.others) == 0) return place;

  // No room clear of the others: at least the smallest list, at the foot of each place.
  const auto atLeast = [least](QRect r) {
    if (r.height() < least) r.setTop(r.bottom() + 1 - least);
    return r;
  };
  std::array<QRect, 2> fallbacks{atLeast(above), atLeast(below)};
  for (QRect& r : fallbacks)
    if (r.bottom() > room.screen.bottom()) r.moveBottom(room.screen.bottom());
  return Covered(fallbacks[1], room.others) <= Covered(fallbacks[0], room.others) ? fallbacks[1]
                                                                                  : fallbacks[0];
}
