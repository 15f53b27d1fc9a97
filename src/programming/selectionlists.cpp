/*
 * Edits the Selected and RandomTracks lists and words the questions that precede those edits. The
 * question functions only read the lists; the caller shows the message and then calls the matching
 * edit, and a removal checks its index again. Nothing is remembered between the two calls, so the
 * caller must pass the same index to both and leave the list unchanged in between.
 */
#include "programming/selectionlists.h"

#include "platform/trimmed.h"
#include "programming/selectionmodes.h"
#include "programming/tracklines.h"

#include <algorithm>

namespace vantrak {

namespace {

bool isEntry(const TrackLines& list, int index)
{
    // Rejects -1, which stands for no highlighted row, and any index into an empty list.
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

} // namespace

std::optional<Message> AddTrackQuestion(const TrackLines& selected, std::u16string_view line)
{
    const std::u16string wanted = RightTrimmed(line);
    const bool present = std::any_of(selected.begin(), selected.end(),
        [&](const std::u16string& entry) { return RightTrimmed(entry) == wanted; });
    if (!present)
        return std::nullopt;
    return Message {
        u"The Track you've selected...\n\n          " + Trimmed(line)
            + u"\n\nis already on the Selected List!  Do you want to add it to the list again?",
        kMbYesNo | kMbIconQuestion,
        {},
    };
}

int AddTrack(TrackLines& selected, std::u16string_view line)
{
    selected.emplace_back(line);
    return static_cast<int>(selected.size()) - 1;
}

std::optional<Message> RemoveSelectedQuestion(const TrackLines& selected, int highlighted)
{
    if (!isEntry(selected, highlighted))
        return std::nullopt;
    return Message {
        u"Delete Track   " + Trimmed(selected[highlighted]) + u"  from the Selected list?",
        kMbYesNo | kMbIconQuestion,
        u"Vantrak 2.0 - Delete this Selected Track?",
    };
}

std::optional<int> RemoveSelected(TrackLines& selected, int index)
{
    if (!isEntry(selected, index))
        return std::nullopt;
    selected.erase(selected.begin() + index);
    // After entry 0 goes, no highlight is returned even if entries remain. Otherwise, with three
    // entries, removing 1 gives 1, the entry that moved up, and removing 2 gives 1, the new last
    // one.
    if (index == 0)
        return std::nullopt;
    if (isEntry(selected, index))
        return index;
    return index - 1;
}

std::optional<Message> RemoveRandomQuestion(const TrackLines& randomTracks, int highlighted)
{
    if (!isEntry(randomTracks, highlighted))
        return std::nullopt;
    return Message {
        u"Delete Track  " + Trimmed(randomTracks[highlighted]) + u"  from the 'Random Track' list?",
        kMbYesNo | kMbIconQuestion,
        u"Vantrak 2.0 - Delete This Random Track?",
    };
}

void RemoveRandom(TrackLines& randomTracks, int index)
{
    if (isEntry(randomTracks, index))
        randomTracks.erase(randomTracks.begin() + index);
}

// OptionForPlayMode gives none for kPlayModeNone as well as for 2, so there is no question before
// a mode has been chosen either.
std::optional<Message> SelectAllQuestion(const TrackLines& selected, int playMode)
{
    // Right after a Select All (PlayMode 2) the list already holds all tracks.
    if (selected.empty() || !OptionForPlayMode(playMode))
        return std::nullopt;
    return Message {
        u"Are you sure you want to REPLACE all songs on the Selected Track List with ALL CD "
        u"TRACKS, IN THEIR NORMAL ORDER?",
        kMbYesNo | kMbIconQuestion,
        {},
    };
}

void SelectAll(TrackLines& selected, const TrackLines& trackList)
{
    selected = trackList;
}

LengthTable BuildLengthTable(const TrackLines& trackList)
{
    LengthTable table;
    table.trackSeconds.reserve(trackList.size());
    for (const auto& line : trackList) {
        // Entry i of trackSeconds belongs to line i of trackList. Lines showing (04:05) and
        // (10:30) add 245 and 630, for a total of 875.
        table.trackSeconds.push_back(LengthSecondsOf(line));
        table.discTotalSeconds += table.trackSeconds.back();
    }
    return table;
}

} // namespace vantrak
