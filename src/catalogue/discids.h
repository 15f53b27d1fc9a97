#pragma once

#include "platform/drive.h"

#include <optional>
#include <span>
#include <string>

namespace vantrak {

// The identifiers other catalogues know a disc by, worked out from its table of contents.
struct DiscIds {
    std::string musicBrainz; // the MusicBrainz disc ID, 28 characters
    std::string freedb; // the freedb/CDDB ID, 8 hexadecimal digits
    // "first last lead-out offset1 offset2 ...", in frames with the lead-in counted
    std::string toc;
    // The MusicBrainz page that looks this table of contents up (and offers to attach it).
    std::string lookupUrl;

    bool operator==(const DiscIds&) const = default;
};

// The library that works the IDs out, loaded at the first one asked for.
inline constexpr const char* kDiscIdLibrary = "libdiscid.so.0";

// From the table of contents as libdiscid takes it: the first and last track numbers, the
// lead-out and each track's start, all absolute frames. Empty when libdiscid refuses it, or
// cannot be loaded.
std::optional<DiscIds> DiscIdsOf(
    int first, int last, int leadOutFrame, std::span<const int> starts);

// Why no disc has IDs: the loader's reason why libdiscid cannot be loaded. Empty when it is
// there (loading it when that is not yet done).
std::string DiscIdsUnavailable();

// From a disc. Data tracks after the last audio track (the second session of an enhanced
// CD) are left out, the audio session then ending 11400 frames before the first of them, as
// MusicBrainz counts such discs. Empty for a disc without audio.
std::optional<DiscIds> DiscIdsOf(const DiscContents& disc);

} // namespace vantrak
