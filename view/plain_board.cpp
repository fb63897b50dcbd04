#include <QPainter>

#include "view/board_geometry.h"

namespace {

const QColor kBackground(46, 74, 62);
const QColor kLightSquare(236, 220, 184);
const QColor kDarkSquare(128, 86, 52);
const QColor kWhitePiece(246, 242, 232);
const QColor kBlackPiece(34, 30, 28);

void DrawPiece(QPainter& painter, const QRect& square, char code) {
  const bool white = code == kWhiteMan || code == kWhiteKing;
  const QRect piece = square.adjusted(5, 5, -5, -5);
  painter.setPen(QPen(white ? kBlackPiece : kWhitePiece, 1.5));
  painter.setBrush(white ? kWhitePiece : kBlackPiece);
  painter.drawEllipse(piece);
  if (code == kWhiteKing || code == kBlackKing) {  // a king: a ring inside the piece
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(200, 160, 40), 2.5));
    painter.drawEllipse(piece.adjusted(6, 6, -6, -6));
  }
}

}  // namespace

void DrawPlainBoard(QPainter& painter, const Board& board) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(0, 0, kSurfaceWidth, kSurfaceHeight, kBackground);
  const QRect whole(SquareRect(0, 0).topLeft(), SquareRect(kBoardSize - 1, kBoardSize - 1).bottomRight());
  painter.fillRect(whole.adjusted(-8, -8, 8, 8), QColor(70, 44, 26));
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      const QRect square = SquareRect(row, col);
      const char code = board.at(row, col);
      painter.fillRect(square, code == kLight ? kLightSquare : kDarkSquare);
      if (code != kLight && code != kEmpty) DrawPiece(painter, square, code);
    }
  }
}
