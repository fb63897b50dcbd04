#pragma once
// Reduction of a picture to 256 colours (the Ancient skins' format): a palette by median cut of the
// picture's own colours, then the nearest palette colour for every pixel, optionally with an ordered
// dither so that soft gradients do not band.

#include <cstdint>
#include <vector>

#include "skin.h"

namespace art {

struct IndexedImage {
    std::vector<std::uint8_t> indices;  // one per pixel, row by row
    std::vector<std::uint8_t> palette;  // R G B per entry, at most 256 entries
};

// With a mask, its exact colour keeps an entry of its own, used only by the pixels that have it.
IndexedImage Quantise(const Image& image, const MaskColour* mask, bool dither);

}  // namespace art
