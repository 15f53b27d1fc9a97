#include "catalogue/discchange.h"

#include "catalogue/printabletext.h"
#include "programming/formatmmss.h"
#include "programming/tracklines.h"

namespace vantrak {

namespace {

constexpr std::int32_t kByte = 0xFF;

long msfSeconds(std::int32_t msf)
{
    return (msf & kByte) * 60L + ((msf >> 8) & kByte);
}

} // namespace

std::vector<std::u16string> TrackLinesFromDevice(
    std::span<const std::optional<std::int32_t>> readings)
{
    std::vector<std::u16string> lines;
    lines.reserve(readings.size());
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (readings[i])
            lines.push_back(MakeTrackLine(static_cast<int>(i) + 1, msfSeconds(*readings[i])));
    }
    return lines;
}

std::vector<std::u16string> TrackLinesFromEntry(const CatalogueEntry& entry)
{
    std::vector<std::u16string> lines;
    for (const std::u16string& stored : entry.TrackLines) {
        std::u16string line = Trimmed(PrintableText(stored));
        if (!line.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

TrackTable BuildTrackTable(std::vector<std::u16string> lines)
{
    TrackTable table;
    table.TrackSeconds.reserve(lines.size());
    for (const std::u16string& line : lines) {
        const auto seconds = static_cast<std::int32_t>(LengthSecondsOf(line));
        table.TrackSeconds.push_back(seconds);
        table.DiscTotalSeconds += seconds;
    }
    table.TrackList = std::move(lines);
    table.TotalTime = FormatMMSS(table.DiscTotalSeconds);
    return table;
}

DiscChangeResult DiscChanged(const DiscChangeInput& input)
{
    DiscChangeResult result;
    result.identified
        = IdentifyDisc(input.index, input.CurrentDiscId, input.directory, input.ShowOnIdentify);
    result.ShowOnIdentify = input.ShowOnIdentify && !result.identified.shown;
    bool clearProgramme = input.ClearProgrammeOnChange && !result.identified.shown;
    result.Selected = result.identified.Selected;

    if (IsStandInTitle(result.identified.DiscTitle)) {
        const TrackLengthReadings readings
            = input.readTrackLengths ? input.readTrackLengths() : TrackLengthReadings();
        result.tracks = BuildTrackTable(TrackLinesFromDevice(readings));
    } else if (result.identified.CurrentEntry) {
        result.tracks = BuildTrackTable(TrackLinesFromEntry(*result.identified.CurrentEntry));
    }

    // A disc change empties the programme, except right after a recognised disc brought its
    // own, so the next change will.
    if (clearProgramme)
        result.Selected = std::vector<std::u16string>();
    result.ClearProgrammeOnChange = true;
    return result;
}

} // namespace vantrak
