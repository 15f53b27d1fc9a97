/*
 * Works out the track table, the programme and two flags after a disc change. DiscChanged
 * identifies the disc first, then takes the track lines from the device or from the recognised
 * entry, and BuildTrackTable turns either list into lengths, a sum and a total time. No state is
 * kept here between calls: the flags arrive in the input and their new values leave in the result.
 */
#include "catalogue/discchange.h"

#include "catalogue/printabletext.h"
#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/trimmed.h"
#include "programming/formatmmss.h"
#include "programming/selectionlists.h"
#include "programming/tracklines.h"

namespace vantrak {

TrackLengthReadings ReadTrackLengths(CdDevice& device)
{
    TrackLengthReadings readings;
    const int tracks = device.Tracks();
    for (int t = 1; t <= tracks; ++t) {
        device.setTrack(t);
        const std::int32_t length = device.TrackLength();
        // The mode is asked after the length, so a tray found open discards the length just read.
        // The empty reading still takes its slot, which keeps index t - 1 matched to track t.
        readings.push_back(device.Mode() == kModeOpen ? std::nullopt : std::optional(length));
    }
    return readings;
}

TrackLines TrackLinesFromDevice(std::span<const std::optional<std::int32_t>> readings)
{
    TrackLines lines;
    lines.reserve(readings.size());
    for (std::size_t i = 0; i < readings.size(); ++i) {
        // A track without a reading is skipped, not renumbered: lengths for tracks 1 and 3 alone
        // give lines numbered 1 and 3.
        if (readings[i])
            lines.push_back(
                MakeTrackLine(static_cast<int>(i) + 1, TrackLengthInSeconds(*readings[i])));
    }
    return lines;
}

TrackLines TrackLinesFromEntry(const CatalogueEntry& entry)
{
    TrackLines lines;
    for (const std::u16string& stored : entry.TrackLines) {
        std::u16string line = Trimmed(PrintableText(stored));
        if (!line.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

TrackTable BuildTrackTable(TrackLines lines)
{
    // Measured before the lines are moved into the table, because the move leaves the parameter
    // without dependable contents.
    LengthTable lengths = BuildLengthTable(lines);
    TrackTable table;
    table.TrackList = std::move(lines);
    table.TrackSeconds = std::move(lengths.trackSeconds);
    table.DiscTotalSeconds = lengths.discTotalSeconds;
    table.TotalTime = FormatMMSS(table.DiscTotalSeconds);
    return table;
}

DiscChangeResult DiscChanged(const DiscChangeInput& input)
{
    DiscChangeResult result;
    result.identified
        = IdentifyDisc(input.index, input.CurrentDiscId, input.directory, input.ShowOnIdentify);
    // A request to show stays set until an identification reports that it was shown.
    result.ShowOnIdentify = input.ShowOnIdentify && !result.identified.shown;
    // Decided here but applied last, since it overrides the selection copied next. An empty list
    // empties Selected, whereas no value leaves it as it is.
    const bool clearProgramme = input.ClearProgrammeOnChange && !result.identified.shown;
    result.Selected = result.identified.Selected;

    if (IsStandInTitle(result.identified.DiscTitle)) {
        const TrackLengthReadings readings
            = input.readTrackLengths ? input.readTrackLengths() : TrackLengthReadings();
        result.tracks = BuildTrackTable(TrackLinesFromDevice(readings));
    } else if (result.identified.CurrentEntry) {
        result.tracks = BuildTrackTable(TrackLinesFromEntry(*result.identified.CurrentEntry));
    }

    // A disc change empties the programme unless a recognised disc has just brought its own;
    // either way the next change empties it.
    if (clearProgramme)
        result.Selected = TrackLines();
    result.ClearProgrammeOnChange = true;
    return result;
}

} // namespace vantrak
