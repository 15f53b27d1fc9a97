#pragma once

#include <string>

namespace vantrak {

enum class TrayStatus {
    NoDevice, // the device node is missing or cannot be opened
    Open,
    Empty, // closed with no disc
    NotReady, // a disc is spinning up
    Disc,
    Unknown, // the drive does not say; try reading the disc
};

// Asks the kernel's CD-ROM driver what is in the drive, without waiting for the disc.
TrayStatus readTrayStatus(const std::string& device);

// Whether the disc was changed since the last call for this device (kernel-kept flag).
bool mediaChanged(const std::string& device);

} // namespace vantrak
