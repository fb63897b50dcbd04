#pragma once
// The standard number of a dark square, drawn small in the square's top-left corner of
// the off-screen image: light figures on a dark backing, which reads the same over the
// squares and pieces of every skin.

#include "game/flow_seams.h"

class QPainter;

// The box the number of a square with this top-left corner covers, in logical units.
Box SquareNumberBox(Point squareCorner, int number);

void DrawSquareNumber(QPainter& painter, Point squareCorner, int number);
