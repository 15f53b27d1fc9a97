/*
 * Turns a track's tags into the name and value pairs of Vorbis comments. A text that is empty gets
 * no pair, while the track number and total are written even when they are 0.
 */
#include "export/vorbiscomments.h"

namespace vantrak {

std::vector<std::pair<std::string, std::string>> VorbisComments(const TrackTags& tags)
{
    std::vector<std::pair<std::string, std::string>> comments;
    const auto add = [&comments](const char* name, const std::string& value) {
        if (!value.empty())
            comments.emplace_back(name, value);
    };
    add("TITLE", tags.title);
    add("ARTIST", tags.artist);
    add("ALBUM", tags.album);
    add("TRACKNUMBER", std::to_string(tags.trackNumber));
    add("TRACKTOTAL", std::to_string(tags.trackTotal));
    add("MUSICBRAINZ_DISCID", tags.musicBrainzDiscId);
    add("CDDB", tags.cddbId);
    return comments;
}

} // namespace vantrak
