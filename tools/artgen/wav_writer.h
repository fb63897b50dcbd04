#pragma once
// Mono 16-bit PCM WAV files at 22050 samples per second, the format of all the game's sounds.

#include <cstdint>
#include <string>
#include <vector>

namespace art {

constexpr int kSampleRate = 22050;

// samples: nominally -1 to 1; rounded and clipped to 16 bits.
std::vector<std::uint8_t> EncodeWav(const std::vector<double>& samples);

}  // namespace art
