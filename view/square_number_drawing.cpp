#include "view/square_number_drawing.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int kDigitWidth = 6;
constexpr int kNumberHeight = 10;
constexpr int kPadding = 1;
constexpr int kFontPixelSize = 9;
const QColor kBacking(20, 20, 20, 190);
const QColor kFigures(255, 255, 235);

QRect ToQRect(const Box& box) { return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)); }

}  // namespace

Box SquareNumberBox(Point squareCorner, int number) {
  const int digits = number >= 10 ? 2 : 1;
  const int left = squareCorner.x + 1;
  const int top = squareCorner.y + 1;
  return {left, top, left + digits * kDigitWidth + 2 * kPadding - 1, top + kNumberHeight - 1};
}

void DrawSquareNumber(QPainter& painter, Point squareCorner, int number) {
  const QRect box = ToQRect(SquareNumberBox(squareCorner, number));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBacking);
  painter.drawRoundedRect(QRectF(box), 2, 2);
  QFont font = painter.font();
  font.setPixelSize(kFontPixelSize);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(kFigures);
  painter.drawText(box, Qt::AlignCenter, QString::number(number));
  painter.restore();
}
