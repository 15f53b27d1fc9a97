#pragma once

#include "platform/cdio/imagewriter.h"
#include "platform/cdio/pcm.h"
#include "support/tempfolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vantrak::test {

constexpr double kToneLevel = 0.5;

// A track: a steady tone, or 0 Hz for a data track, `sectors` long.
struct ToneTrack {
    double frequency;
    int sectors;
};

// An image layout of tone tracks titled "Track N" by "Performer N", disc "Test Disc".
ImageLayout toneLayout(const std::vector<ToneTrack>& tracks);

// Writes the layout as a BIN/CUE image named `name`.cue in the folder.
std::filesystem::path writeToneImage(
    const TempFolder& folder, const std::string& name, const std::vector<ToneTrack>& tracks);

void writeText(const std::filesystem::path& file, const std::string& text);

} // namespace vantrak::test
