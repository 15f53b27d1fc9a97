#pragma once

#include <cstdint>
#include <vector>

namespace vantrak {

// CD audio: 44.1 kHz, 16-bit little-endian, two channels, 588 sample frames per sector.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerSampleFrame = 4;
constexpr int kSampleFramesPerSector = 588;
constexpr int kSectorBytes = kSampleFramesPerSector * kBytesPerSampleFrame;

// Interleaved left/right samples.
using Pcm = std::vector<std::int16_t>;

} // namespace vantrak
