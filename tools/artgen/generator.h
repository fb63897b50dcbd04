#pragma once
// Writes every image and sound of the game into a folder: bitmaps/, cursors/, icons/, sounds/.

#include <string>

namespace art {

// Returns false (after a message on stderr) when a file cannot be written.
bool GenerateAll(const std::string& folder);

}  // namespace art
