#pragma once
// The frames around a square, the green one of the selected piece and the red one under
// the pointer: four one-pixel rectangles from the outside in, each with its top and left
// edges in one colour and its bottom and right edges in another, in logical units.

#include <QColor>

#include "game/board_geometry.h"

class QPainter;

inline QColor ToQColor(Rgb c) { return {c.r, c.g, c.b}; }

void DrawFrame(QPainter& painter, Square square, const FramePalette& palette);
