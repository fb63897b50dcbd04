#include "view/offscreen_image.h"

#include <QPainter>

#include "engine/square_numbers.h"
#include "view/frame_drawing.h"
#include "view/square_number_drawing.h"

void COffscreenImage::Create() {
  m_pMemDC = std::make_unique<QImage>(kLogicalWidth, kLogicalHeight, QImage::Format_RGB32);
  m_pMemDC->fill(Qt::black);
}

void COffscreenImage::LoadBackground(int resourceId) {
  if (!m_pMemDC) return;
  const QImage background = LoadBitmapResource(resourceId);
  m_pMemDC->fill(Qt::black);
  QPainter painter(m_pMemDC.get());
  painter.drawImage(QPoint(0, 0), background, QRect(0, 0, kLogicalWidth, kLogicalHeight));
}

void COffscreenImage::DrawBoardPicture() {
  if (!m_pMemDC) return;
  QPainter painter(m_pMemDC.get());
  painter.drawImage(QPoint(kBoardImageCorner.x, kBoardImageCorner.y), m_skin.board(),
                    QRect(0, 0, kBoardImageBox, kBoardImageBox));
}

// A larger image (those of the Ancient skins) shows only its top-left 37 x 37 pixels.
void COffscreenImage::DrawSquare(Square square, char code) {
  if (!m_pMemDC) return;
  QPainter painter(m_pMemDC.get());
  const Point corner = SquareCorner(square);
  painter.drawImage(QPoint(corner.x, corner.y), m_skin.SquareImage(code),
                    QRect(0, 0, kSquareSize, kSquareSize));
  if (m_squareNumbers && IsDark(square.row, square.col))
    DrawSquareNumber(painter, corner, SquareNumber(square, m_numbersColour));
}

void COffscreenImage::SetSquareNumbers(bool on, char humanColour) {
  m_squareNumbers = on;
  m_numbersColour = humanColour;
}

void COffscreenImage::DrawCaptured(CapturedRow row, int index, char code) {
  const int image = CapturedImageIndex(code);
  if (!m_pMemDC || image < 0) return;
  QPainter painter(m_pMemDC.get());
  const Point corner = CapturedCorner(row, index);
  painter.drawImage(QPoint(corner.x, corner.y), m_skin.TakenImage(image));
}

void COffscreenImage::DrawSelectionFrame(Square square) {
  if (!m_pMemDC) return;
  QPainter painter(m_pMemDC.get());
  DrawFrame(painter, square, kSelectionFrame);
}
