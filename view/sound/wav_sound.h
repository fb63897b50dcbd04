#pragma once
// The game's sounds as the player takes them: RIFF WAVE files of 16-bit mono PCM at
// 22050 samples per second. Anything else is refused with a reason, never half-read.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kSoundRate = 22050;

struct PcmSound {
  std::vector<std::int16_t> samples;

  int LengthMs() const { return static_cast<int>((samples.size() * 1000 + kSoundRate / 2) / kSoundRate); }
};

// Reads the "fmt " and "data" chunks of a WAV file's bytes. On failure returns false
// and says why in `error`, leaving `out` untouched.
bool ParseWav(std::string_view bytes, PcmSound& out, std::string& error);
