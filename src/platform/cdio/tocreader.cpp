/*
 * Turns libcdio's view of an open disc into absolute frames and CD-Text. A first pass collects
 * each track's start, and a second derives the lengths, which need the start of the following
 * track or the lead-out. Any address that cannot be read, or a length that is not positive,
 * refuses the whole disc rather than giving a partial list.
 */
#include "platform/cdio/tocreader.h"

#include <cdio/cdtext.h>

namespace vantrak {

namespace {

// A missing CD-Text block and a missing field both come back as an empty string, so callers need
// no null checks.
std::string cdText(cdtext_t* text, cdtext_field_t field, track_t track)
{
    if (text == nullptr)
        return {};
    const char* value = cdtext_get_const(text, field, track);
    return value != nullptr ? value : "";
}

bool fail(std::string* problem, std::string reason)
{
    if (problem != nullptr)
        *problem = std::move(reason);
    return false;
}

} // namespace

std::optional<DiscContents> readDiscContents(CdIo_t* cdio, std::string* problem)
{
    const track_t first = cdio_get_first_track_num(cdio);
    const track_t count = cdio_get_num_tracks(cdio);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) {
        fail(problem, "it holds no tracks");
        return std::nullopt;
    }

    const lsn_t leadOut = cdio_get_track_lsn(cdio, CDIO_CDROM_LEADOUT_TRACK);
    if (leadOut == CDIO_INVALID_LSN) {
        fail(problem, "its end cannot be read");
        return std::nullopt;
    }

    DiscContents contents;
    // libcdio counts sectors from 0 after the lead-in, so its sector 0 becomes frame 150.
    contents.leadOutFrame = leadOut + kLeadInFrames;
    cdtext_t* text = cdio_get_cdtext(cdio);
    // Track 0 addresses the text of the disc as a whole.
    contents.title = cdText(text, CDTEXT_FIELD_TITLE, 0);
    contents.performer = cdText(text, CDTEXT_FIELD_PERFORMER, 0);

    for (int i = 0; i < count; ++i) {
        // The first track's number need not be 1. Messages count by position instead: on a disc
        // starting at track 3, that track is reported as track 1.
        const auto number = static_cast<track_t>(first + i);
        const lsn_t start = cdio_get_track_lsn(cdio, number);
        if (start == CDIO_INVALID_LSN) {
            fail(problem, "the start of track " + std::to_string(i + 1) + " cannot be read");
            return std::nullopt;
        }
        DiscTrack track;
        track.startFrame = start + kLeadInFrames;
        track.audio = cdio_get_track_format(cdio, number) == TRACK_FORMAT_AUDIO;
        track.title = cdText(text, CDTEXT_FIELD_TITLE, number);
        track.performer = cdText(text, CDTEXT_FIELD_PERFORMER, number);
        contents.tracks.push_back(std::move(track));
    }

    for (std::size_t i = 0; i < contents.tracks.size(); ++i) {
        const int end = i + 1 < contents.tracks.size() ? contents.tracks[i + 1].startFrame
                                                       : contents.leadOutFrame;
        // Starts of 150 and 15150 with a lead-out at 30150 give two lengths of 15000. Were the
        // lead-out at 14150, the last length would be -1000 and the disc refused.
        contents.tracks[i].lengthFrames = end - contents.tracks[i].startFrame;
        if (contents.tracks[i].lengthFrames <= 0) {
            fail(problem,
                "track " + std::to_string(i + 1)
                    + " lies beyond the end of its data; the image may be truncated");
            return std::nullopt;
        }
    }
    return contents;
}

} // namespace vantrak
