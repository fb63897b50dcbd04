#include "view/frame_drawing.h"

#include <QPainter>

namespace {

// A rectangle of one unit's line: the top and left edges stop one unit short of the far
// corners, which the bottom and right edges then cover.
void DrawEdgedRect(QPainter& painter, int x, int y, int size, Rgb topLeft, Rgb bottomRight) {
  const QColor first = ToQColor(topLeft);
  const QColor second = ToQColor(bottomRight);
  painter.fillRect(QRectF(x, y, size - 1, 1), first);
  painter.fillRect(QRectF(x, y, 1, size - 1), first);
  painter.fillRect(QRectF(x + size - 1, y, 1, size), second);
  painter.fillRect(QRectF(x, y + size - 1, size, 1), second);
}

}  // namespace

void DrawFrame(QPainter& painter, Square square, const FramePalette& palette) {
  const Point corner = SquareCorner(square);
  for (const FrameRect& rect : palette)
    DrawEdgedRect(painter, corner.x + rect.inset, corner.y + rect.inset, rect.size, rect.topLeft,
                  rect.bottomRight);
}
