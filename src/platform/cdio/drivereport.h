#pragma once

#include "platform/drive.h"

#include <cstdint>
#include <string>

namespace vantrak {

// What a drive's thread last made known to the window's thread.
struct DriveReport {
    enum class Medium { Open, NotReady, Ready };

    std::uint64_t serial = 0; // the last command carried out
    Medium medium = Medium::NotReady;
    std::uint64_t discSerial = 0; // counts the discs loaded; contents belong to this one
    DiscContents contents;
    bool playing = false;
    int frame = 0;
    std::int64_t measuredAtMs = 0; // when frame was true, on the drive's clock
    int runEnd = 0; // see Playback::Progress
    std::string problem; // why the last disc or image could not be loaded
    // A disc that could no longer be read while it played: counted, so each is told once.
    std::uint64_t troubleSerial = 0;
    std::string trouble;
};

} // namespace vantrak
