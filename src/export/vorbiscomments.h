#pragma once

#include "export/tracktags.h"

#include <string>
#include <utility>
#include <vector>

namespace vantrak {

// The tags as Vorbis comments, in the order they are written: TITLE, ARTIST, ALBUM,
// TRACKNUMBER, TRACKTOTAL, MUSICBRAINZ_DISCID, CDDB.
std::vector<std::pair<std::string, std::string>> VorbisComments(const TrackTags& tags);

} // namespace vantrak
