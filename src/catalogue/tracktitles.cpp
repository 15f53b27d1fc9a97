/*
 * Gives a track a new title in the full track list and in every programme line for the same track,
 * recognising those lines by their fixed-width prefix.
 */
#include "catalogue/tracktitles.h"

#include "platform/trimmed.h"
#include "programming/tracklines.h"

#include <algorithm>

namespace vantrak {

namespace {

std::u16string_view prefixOf(std::u16string_view line)
{
    // A line shorter than the prefix width is taken whole.
    return line.substr(0, std::min(line.size(), kTrackLinePrefixWidth));
}

} // namespace

std::u16string TitlesCaption(int EditTrackNumber)
{
    std::u16string caption = u"Title for Track ";
    for (const char c : std::to_string(EditTrackNumber))
        caption.push_back(static_cast<char16_t>(c));
    return caption;
}

std::u16string RetitledLine(std::u16string_view line, std::u16string_view title)
{
    return std::u16string(prefixOf(line)) + u" " + Trimmed(title);
}

void RetitleTrack(
    TrackLines& AllTracks, TrackLines& SelectedTracks, int EditIndex, std::u16string_view title)
{
    if (EditIndex < 0 || static_cast<std::size_t>(EditIndex) >= AllTracks.size())
        return;
    std::u16string& edited = AllTracks[static_cast<std::size_t>(EditIndex)];
    // Has to be a copy: prefixOf returns a view into edited, which is overwritten before the loop
    // compares against the old prefix.
    const std::u16string prefix(prefixOf(edited));
    const std::u16string retitled = RetitledLine(prefix, title);
    edited = retitled;
    for (std::u16string& line : SelectedTracks) {
        if (prefixOf(line) == prefix)
            line = retitled;
    }
}

} // namespace vantrak
