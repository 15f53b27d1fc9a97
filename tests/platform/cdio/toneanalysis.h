#pragma once

#include "platform/cdio/pcm.h"

#include <span>
#include <string>
#include <vector>

namespace vantrak::test {

// A stretch of recorded sound: the tone heard (0 for silence) and how many windows of one
// sector's length it lasted.
struct ToneRun {
    double frequency;
    int windows;
};

// Splits interleaved stereo samples into windows of a sector's length, names each window's
// tone from the candidates (or silence), and joins equal neighbours into runs.
std::vector<ToneRun> toneRuns(
    std::span<const std::int16_t> pcm, std::span<const double> candidates);

// Little-endian bytes, as sinks and sectors carry them, to samples.
Pcm samplesOf(std::span<const char> bytes);

std::string describe(const std::vector<ToneRun>& runs);

} // namespace vantrak::test
