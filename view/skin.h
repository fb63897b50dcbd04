#pragma once
// The ten board skins: which bitmap resources make each one, and the images of the
// current skin as the drawing uses them. A skin is a background for the whole window,
// a board frame, six images from which the hundred squares are drawn, and four small
// images of captured pieces, each shown with one exact colour transparent.
//
// The bitmaps are the program's resources ":/res/bitmaps/<id>.png". One that cannot be
// loaded leaves its image empty, and an empty image draws nothing.

#include <QImage>
#include <array>

#include "game/flow_seams.h"

inline constexpr int kSkinCount = 10;
inline constexpr int kAncientLight = 0;
inline constexpr int kAncientDark = 1;
inline constexpr int kAncientBackground = 152;

struct SkinResources {
  int background;
  int board;
  int lightSquare;  // "_"
  int emptySquare;  // "X"
  int whiteMan;     // "B"
  int whiteKing;    // "D"
  int blackMan;     // "N"
  int blackKing;    // "M"
  // The captured pieces in the order of their images: white man, black man, white king,
  // black king; each with the colour that is transparent in it.
  std::array<int, 4> taken;
  std::array<Rgb, 4> masks;
};

// The resources of skin 0 to 9. Yang (7) is Yin (5) on another background.
const SkinResources& ResourcesOfSkin(int skin);

constexpr bool IsAncientSkin(int skin) { return skin == kAncientLight || skin == kAncientDark; }

// A bitmap resource by id; an empty image when there is none.
QImage LoadBitmapResource(int id);

// A captured piece's image with every pixel of exactly the mask colour transparent.
QImage MaskedImage(const QImage& image, Rgb mask);

class CSkin {
 public:
  // The board, the six square images and the captured pieces of a skin other than the
  // two Ancient ones, replacing those held.
  void LoadImages(int skin);
  // What the two Ancient skins share: the board, the light square and the captured
  // pieces.
  void LoadAncientShared();
  // What tells the two Ancient skins apart: the empty square and the four pieces.
  void LoadAncientVariant(int skin);

  // The image of a square code, or an empty one for any other character.
  const QImage& SquareImage(char code) const;
  const QImage& board() const { return m_hbmBoard; }
  // Captured piece 0 "B", 1 "N", 2 "D", 3 "M", with its mask transparent.
  const QImage& TakenImage(int index) const { return m_takenImages[static_cast<std::size_t>(index)]; }

 private:
  // The board, the light square and the captured pieces; the rest.
  void LoadShareable(const SkinResources& resources);
  void LoadPieces(const SkinResources& resources);

  QImage m_hbmBoard;
  QImage m_hbmLightSquare;
  QImage m_hbmEmptySquare;
  QImage m_hbmWhiteMan;
  QImage m_hbmWhiteKing;
  QImage m_hbmBlackMan;
  QImage m_hbmBlackKing;
  std::array<QImage, 4> m_takenImages;
  QImage m_none;
};
