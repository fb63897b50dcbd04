#pragma once
// The off-screen image of the board (m_pMemDC): the logical 800 x 520 surface in which
// every frame is composed before one copy shows it on the window. It starts as the
// skin's background; the board frame, the squares, the captured rows and the selection
// frame are drawn over it, and whatever lies outside them keeps the background.
//
// A new game, a take-back and a load drop it, and the next turn step makes it again from
// the background, which is the only way the rows of captured pieces become shorter.

#include <QImage>
#include <memory>

#include "game/flow_seams.h"
#include "view/skin.h"

class COffscreenImage : public BoardImage {
 public:
  explicit COffscreenImage(const CSkin& skin) : m_skin(skin) {}

  bool exists() const { return m_pMemDC != nullptr; }
  // A new image, black until a background is loaded into it.
  void Create();
  // The background resource in place of everything the image holds; only its top
  // 800 x 520 pixels are used. Nothing happens without an image.
  void LoadBackground(int resourceId);
  // The board frame at (60, 30), clipped to 460 x 460.
  void DrawBoardPicture();

  // Every dark square drawn from now on carries its standard number as this human sees
  // the board, or none.
  void SetSquareNumbers(bool on, char humanColour);

  void DrawSquare(Square square, char code) override;
  void DrawCaptured(CapturedRow row, int index, char code) override;
  void DrawSelectionFrame(Square square) override;
  void Discard() override { m_pMemDC.reset(); }

  // The image as it is now; an empty one when there is none.
  QImage image() const { return m_pMemDC ? *m_pMemDC : QImage(); }

 private:
  const CSkin& m_skin;
  std::unique_ptr<QImage> m_pMemDC;
  bool m_squareNumbers = false;
  char m_numbersColour = kWhite;
};
