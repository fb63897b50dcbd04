#pragma once
// The game's art and sounds, compiled into the program as Qt resources:
//   :/res/bitmaps/<id>.png     skin bitmaps by resource id
//   :/res/sounds/<NAME>.wav    the seven sounds, e.g. :/res/sounds/MVTPION1.wav
//   :/res/cursors/<id>.png     the three cursors; :/res/cursors/hotspots.txt gives "id x y" per line
//   :/res/icons/128.png, :/res/icons/129.png
//
// They live in the static library corvane_resources. Call InitCorvaneResources() once at start-up,
// before loading any of them: a static library's resources are registered only when something calls
// their initialiser, and this keeps it linked in whatever the linker decides.

void InitCorvaneResources();
