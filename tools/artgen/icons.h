#pragma once
// The program's icons (256 x 256 with opacity): 128 for windows and dialogs, 129 the large one.

#include "image.h"

namespace art {

Image MakeIcon(int id);

}  // namespace art
