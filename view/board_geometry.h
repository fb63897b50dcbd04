#pragma once
// The logical drawing surface: 800 x 520 units, x to the right and y down, stretched
// to the view. Square (row r, column c) is 37 x 37 with its top-left corner at
// (95 + 37c, 70 + 37r); row 0 is drawn at the top.

#include <QRect>

#include "engine/types.h"

class QPainter;

constexpr int kSurfaceWidth = 800;
constexpr int kSurfaceHeight = 520;
constexpr int kBoardLeft = 95;
constexpr int kBoardTop = 70;
constexpr int kSquareSide = 37;

constexpr QRect SquareRect(int row, int col) {
  return {kBoardLeft + kSquareSide * col, kBoardTop + kSquareSide * row, kSquareSide, kSquareSide};
}

// The board in plain colours, until the skins are drawn: the background, the squares
// and the pieces on them.
void DrawPlainBoard(QPainter& painter, const Board& board);
