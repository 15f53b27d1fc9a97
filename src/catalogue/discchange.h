#pragma once

#include "catalogue/catalogueentry.h"
#include "catalogue/catalogueindex.h"
#include "catalogue/identifydisc.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantrak {

// The track list of the disc in the drive with its length table.
struct TrackTable {
    std::vector<std::u16string> TrackList;
    // One element per TrackList line, same index: the line's length in seconds.
    std::vector<std::int32_t> TrackSeconds;
    std::int32_t DiscTotalSeconds = 0;
    std::u16string TotalTime = u"00:00";
};

// One reading per track of the disc, in track order: the raw MSF length the device gave, or
// nothing when the tray was open at that moment (that track gets no line).
using TrackLengthReadings = std::vector<std::optional<std::int32_t>>;

// "7   (03:45)" lines from the device, the frames dropped.
std::vector<std::u16string> TrackLinesFromDevice(
    std::span<const std::optional<std::int32_t>> readings);
// The entry's stored lines that are not blank, trimmed at both ends.
std::vector<std::u16string> TrackLinesFromEntry(const CatalogueEntry& entry);
// The lengths of the lines by the track-line reading rule, their sum and its MM:SS.
TrackTable BuildTrackTable(std::vector<std::u16string> lines);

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
    std::optional<std::vector<std::u16string>> Selected;
    bool ShowOnIdentify = false;
    bool ClearProgrammeOnChange = false;
};

// The track-count readout changed to a number other than 0, with CurrentDiscId just read:
// identify the disc, list its tracks from the catalogue or the device, and keep or empty the
// programme.
DiscChangeResult DiscChanged(const DiscChangeInput& input);

} // namespace vantrak
