#pragma once
// Where the move list stands: beside the board, clear of the board's image and of the
// other windows over the view (an internet or DXP game's chat windows). The room is
// measured by the list's window; the choice is plain geometry, in screen pixels.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <vector>

struct ListRoom {
  QRect screen;               // what the screen has for windows
  QRect mainFrame;            // the main window with its frame
  QRect beside;               // on the view: right of the board's image, between the rows of taken pieces
  int boardHeight;            // the board's image, tall
  int linesTop;               // where the game's lines begin
  std::vector<QRect> others;  // the other windows, with their frames
  QMargins frame;             // the list's frame around its contents
};

inline constexpr int kListGap = 8;      // pixels between the list and what it stands beside
inline constexpr int kListWidth = 250;  // enough for a number and two captures of three pieces
inline constexpr QSize kSmallestList(200, 150);

// The list's window with its frame. In order: right of the main window where the screen
// has room; over the top of the picture's right-hand side, above the game's lines; below
// the other windows there. Where none of these is both large enough and clear of the
// other windows, the lower right, where it covers least of them.
QRect PlaceMoveList(const ListRoom& room);
