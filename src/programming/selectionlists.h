#pragma once

#include "platform/message.h"
#include "programming/tracklist.h"

#include <optional>
#include <string_view>

namespace vantrak {

// Editing the selection lists. Each edit that asks first comes as a pair: the question (none
// when nothing needs asking) and the change to make once it is answered Yes.

// Adding the highlighted TrackList line to Selected: asks when the line, trailing blanks
// aside, is on Selected already.
std::optional<Message> AddTrackQuestion(const TrackLines& selected, std::u16string_view line);
// Appends line; returns the index to highlight (the new last entry).
int AddTrack(TrackLines& selected, std::u16string_view line);

// Removing the highlighted entry of Selected; none when no entry is highlighted.
std::optional<Message> RemoveSelectedQuestion(const TrackLines& selected, int highlighted);
// Removes entry index; returns the entry to highlight afterwards: the one that moved into
// its place, else the new last one; none after removing the first entry.
std::optional<int> RemoveSelected(TrackLines& selected, int index);

// The same for RandomTracks, which is left with no entry highlighted.
std::optional<Message> RemoveRandomQuestion(const TrackLines& randomTracks, int highlighted);
void RemoveRandom(TrackLines& randomTracks, int index);

// Select All asks before replacing a non-empty Selected list, except right after another
// Select All (PlayMode 2). Any answer but Yes reselects the option of the previous PlayMode
// (OptionForPlayMode).
std::optional<Message> SelectAllQuestion(const TrackLines& selected, int playMode);
// Selected becomes every TrackList line in order; the caller then applies the Specific
// layout, selects and focuses Specific, and sets PlayMode to kPlayModeAllTracks.
void SelectAll(TrackLines& selected, const TrackLines& trackList);

// Text of each range box when the window opens.
constexpr std::u16string_view kRangeBoxInitialText = u"1";

// TrackSeconds and DiscTotalSeconds for a TrackList: the lengths as the lines show them.
struct LengthTable {
    std::vector<long> trackSeconds;
    long discTotalSeconds = 0;
};
LengthTable BuildLengthTable(const TrackLines& trackList);

} // namespace vantrak
