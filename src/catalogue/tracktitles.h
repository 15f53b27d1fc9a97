#pragma once

#include "programming/tracklist.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrak {

// The part of a track line that names the track: number, spacing and "(MM:SS)".
constexpr std::size_t kTrackLinePrefixWidth = 11;

// "Title for Track " and the number.
std::u16string TitlesCaption(int EditTrackNumber);

// The line's first 11 characters, a blank and the title trimmed. An empty title keeps the
// blank, and the title part then reads back empty.
std::u16string RetitledLine(std::u16string_view line, std::u16string_view title);

// Gives line EditIndex of AllTracks the title, and with it every line of SelectedTracks that
// begins with the same 11 characters, so the programme shows it for each time the track is in
// it. An EditIndex outside AllTracks changes nothing.
void RetitleTrack(
    TrackLines& AllTracks, TrackLines& SelectedTracks, int EditIndex, std::u16string_view title);

} // namespace vantrak
