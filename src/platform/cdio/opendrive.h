#pragma once

#include "platform/cdio/cdiodrive.h"
#include "platform/cdio/fallbackaudiosink.h"
#include "platform/clock.h"

#include <memory>
#include <string>

namespace vantrak {

// The drive chosen on the command line.
struct DriveOptions {
    std::string drive; // a physical drive's device path
    std::string image; // a disc image file
    bool demo = false;
    bool analog = false; // let a physical drive play through its own audio output
};

struct OpenedDrive {
    std::unique_ptr<CdioDrive> drive; // never empty
    std::string source; // the device or image it plays; empty for an empty tray
};

// The first CD drive libcdio finds; empty when there is none.
std::string firstDrive();

// Opens the drive the options ask for: an image, a device, the demo disc, or with none of them
// the first drive found, else the demo disc. A bad path or an unreadable image gives an image
// drive with its tray open and a message for the user in *message; the player starts anyway.
// The clock paces the audio when there is no sound device; `soundProblem` hears, on the
// drive's thread, why the sound cannot be played. Call it on the window's thread.
OpenedDrive openDrive(const DriveOptions& options, const Clock& clock, std::string* message,
    const SoundProblemReport& soundProblem = {});

} // namespace vantrak
