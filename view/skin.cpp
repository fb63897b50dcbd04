#include "view/skin.h"

#include <QString>

#include "engine/types.h"

namespace {

constexpr std::array<Rgb, 4> Same(Rgb mask) { return {mask, mask, mask, mask}; }

// The two Ancient skins share their background, board, light square and captured pieces.
constexpr std::array<int, 4> kAncientTaken{167, 168, 169, 170};
constexpr std::array<Rgb, 4> kAncientMasks{{{1, 1, 253}, {0, 0, 250}, {0, 0, 250}, {0, 0, 250}}};
constexpr std::array<int, 4> kTaoTaken{305, 304, 306, 303};
constexpr Rgb kTaoMask{239, 225, 202};

const std::array<SkinResources, kSkinCount> kSkins{{
    {kAncientBackground, 140, 137, 171, 175, 173, 172, 174, kAncientTaken, kAncientMasks},  // Ancient, Light
    {kAncientBackground, 140, 137, 139, 141, 142, 143, 144, kAncientTaken, kAncientMasks},  // Ancient, Dark
    {229, 250, 236, 237, 242, 244, 240, 243, {257, 256, 259, 258}, Same({0, 0, 0})},        // Sylvan
    {274,
     266,
     268,
     269,
     270,
     273,
     271,
     272,
     {276, 275, 277, 278},  // Cascade
     {{{0, 204, 255}, {0, 0, 255}, {0, 204, 255}, {0, 0, 255}}}},
    {286, 280, 282, 283, 288, 289, 287, 290, {291, 294, 292, 293}, Same({153, 51, 0})},  // Xia Tiaoqi
    {295, 296, 298, 297, 299, 302, 300, 301, kTaoTaken, Same(kTaoMask)},                 // Tão, Yin
    {307, 309, 320, 321, 323, 325, 322, 324, {327, 326, 328, 329}, Same({93, 92, 82})},  // Sipan
    {331, 296, 298, 297, 299, 302, 300, 301, kTaoTaken, Same(kTaoMask)},                 // Tão, Yang
    {332, 333, 335, 334, 340, 338, 337, 339, {342, 343, 344, 341}, Same({0, 26, 55})},   // Tessaline
    {347, 348, 345, 346, 352, 350, 349, 351, {356, 353, 354, 355}, Same({225, 90, 0})},  // Colors Marizel
}};

}  // namespace

const SkinResources& ResourcesOfSkin(int skin) {
  return kSkins[static_cast<std::size_t>(skin < 0 || skin >= kSkinCount ? 0 : skin)];
}

// The Ancient images have 256 colours; they are drawn from a copy in the display's
// format, so that no drawing has to convert them again.
QImage LoadBitmapResource(int id) {
  const QImage image(QStringLiteral(":/res/bitmaps/%1.png").arg(id));
  if (image.isNull()) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage MaskedImage(const QImage& image, Rgb mask) {
  QImage masked = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb transparent = qRgb(mask.r, mask.g, mask.b);
  for (int y = 0; y < masked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x)
      if ((line[x] | 0xff000000u) == transparent) line[x] = 0;
  }
  return masked.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The order of the loads does not matter: each image replaces its own predecessor.
void CSkin::LoadImages(int skin) {
  LoadShareable(ResourcesOfSkin(skin));
  LoadPieces(ResourcesOfSkin(skin));
}

void CSkin::LoadAncientShared() { LoadShareable(ResourcesOfSkin(kAncientLight)); }

void CSkin::LoadAncientVariant(int skin) { LoadPieces(ResourcesOfSkin(skin)); }

void CSkin::LoadShareable(const SkinResources& r) {
  m_hbmBoard = LoadBitmapResource(r.board);
  m_hbmLightSquare = LoadBitmapResource(r.lightSquare);
  for (std::size_t i = 0; i < m_takenImages.size(); ++i)
    m_takenImages[i] = MaskedImage(LoadBitmapResource(r.taken[i]), r.masks[i]);
}

void CSkin::LoadPieces(const SkinResources& r) {
  m_hbmEmptySquare = LoadBitmapResource(r.emptySquare);
  m_hbmWhiteMan = LoadBitmapResource(r.whiteMan);
  m_hbmWhiteKing = LoadBitmapResource(r.whiteKing);
  m_hbmBlackMan = LoadBitmapResource(r.blackMan);
  m_hbmBlackKing = LoadBitmapResource(r.blackKing);
}

const QImage& CSkin::SquareImage(char code) const {
  switch (code) {
    case kLight:
      return m_hbmLightSquare;
    case kEmpty:
      return m_hbmEmptySquare;
    case kWhiteMan:
      return m_hbmWhiteMan;
    case kWhiteKing:
      return m_hbmWhiteKing;
    case kBlackMan:
      return m_hbmBlackMan;
    case kBlackKing:
      return m_hbmBlackKing;
    default:
      return m_none;
  }
}
