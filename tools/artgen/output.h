#pragma once
// Writing the generated files into the output folder.

#include <string>

#include "skin.h"

namespace art {

// bitmaps/<id>.png: 24-bit colour, or 256 colours for an indexed bitmap.
bool WriteBitmap(const std::string& folder, const Bitmap& bitmap);

// A picture with its opacity, as 8-bit RGBA PNG.
bool WriteRgbaPng(const std::string& path, const Image& image);

}  // namespace art
