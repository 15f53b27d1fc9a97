#pragma once

#include "platform/drive.h"

#include <span>
#include <string>

namespace vantrak {

// Reads audio sectors of the disc in a drive, by absolute frame, on the drive's own thread.
class SectorReader {
public:
    virtual ~SectorReader() = default;

    // Fills out (count sectors of kSectorBytes) from `frame` on. A sector that cannot be read
    // comes back as silence. False when the disc or the drive has gone away.
    virtual bool read(int frame, int count, std::span<char> out) = 0;
    // What error correction met since the reader was made; plain reads meet nothing.
    virtual ReadErrors errors() const { return {}; }
    // After a read gave false: why, as a sentence for the user, when there is more to say
    // than that the disc went away.
    virtual std::string problem() const { return {}; }
};

} // namespace vantrak
