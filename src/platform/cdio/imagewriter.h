#pragma once

#include "platform/cdio/pcm.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vantrak {

struct ImageTrack {
    Pcm samples; // an audio track, padded with silence to whole sectors
    int dataSectors = 0; // above 0: a data track (MODE1/2352) of this many sectors instead
    std::string title; // CD-Text, UTF-8
    std::string performer;
    int audioSectors = 0; // an audio track without samples: its length, for the sheet alone
};

struct ImageLayout {
    std::vector<ImageTrack> tracks;
    std::string title;
    std::string performer;
};

// The cue sheet of a layout whose data file is dataFile, with CD-Text in Latin-1 (how libcdio
// reads cue sheets; characters beyond it become "?").
std::string cueSheetText(const ImageLayout& layout, const std::string& dataFile);

// Writes a BIN/CUE image: the sheet at cue and its data file beside it, named after it
// ("disc.cue", "disc.bin"). False, with the reason in *problem, when a file cannot be written.
bool writeCueImage(
    const std::filesystem::path& cue, const ImageLayout& layout, std::string* problem);

} // namespace vantrak
