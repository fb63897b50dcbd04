#pragma once
// Contact sheets: each skin laid out roughly as the game shows it, from the generated files, with its
// squares, pieces and captured pieces enlarged beneath, for looking at the art.

#include <string>

namespace art {

// skin: 0 to 9 for one skin at full size, -1 for all ten at half size. Returns false on an error.
bool MakeSheet(const std::string& generatedFolder, const std::string& outputPng, int skin);

}  // namespace art
