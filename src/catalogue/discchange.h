#pragma once

#include "catalogue/catalogueentry.h"
#include "catalogue/catalogueindex.h"
#include "catalogue/identifydisc.h"
#include "programming/tracklist.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantrak {

class CdDevice;

// The track list of the disc in the drive with its length table.
struct TrackTable {
    TrackLines TrackList;
    // One element per TrackList line, same index: the line's length in seconds.
    std::vector<long> TrackSeconds;
    long DiscTotalSeconds = 0;
    std::u16string TotalTime = u"00:00";
};

// One reading per track of the disc, in track order: the raw MSF length the device gave, or
// nothing when the tray was open at that moment (that track gets no line).
using TrackLengthReadings = std::vector<std::optional<std::int32_t>>;

// Selects each track of the disc in turn and reads its length; the last track stays selected.
TrackLengthReadings ReadTrackLengths(CdDevice& device);

// "7   (03:45)" lines from the device, the frames dropped.
TrackLines TrackLinesFromDevice(std::span<const std::optional<std::int32_t>> readings);
// The entry's stored lines that are not blank, trimmed at both ends.
TrackLines TrackLinesFromEntry(const CatalogueEntry& entry);
// The lengths of the lines by the track-line reading rule, their sum and its MM:SS.
TrackTable BuildTrackTable(TrackLines lines);

struct DiscChangeInput {
    const CatalogueIndex& index;
    DiscIdentity CurrentDiscId {};
    std::filesystem::path directory;
    bool ShowOnIdentify = false;
    bool ClearProgrammeOnChange = false;
    // Asked only when the disc has no entry: the device's track lengths.
    std::function<TrackLengthReadings()> readTrackLengths;
};

struct DiscChangeResult {
    IdentifyResult identified;
    TrackTable tracks;
    // The new contents of Selected; nothing when Selected stays as it is.
    std::optional<TrackLines> Selected;
    bool ShowOnIdentify = false;
    bool ClearProgrammeOnChange = false;
};

// The track-count readout changed to a number other than 0, with CurrentDiscId just read:
// identify the disc, list its tracks from the catalogue or the device, and keep or empty the
// programme.
DiscChangeResult DiscChanged(const DiscChangeInput& input);

} // namespace vantrak
