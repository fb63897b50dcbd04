#pragma once
// The program's own sounds, compiled in as the resources ":/res/sounds/<NAME>.wav".

#include "view/sound/pulse_sound_player.h"

SoundSource ResourceSounds();
