#pragma once

#include "catalogue/catalogueentry.h"
#include "catalogue/discids.h"
#include "platform/drive.h"

#include <optional>
#include <string>
#include <vector>

namespace vantrak {

// The tags of one saved track, UTF-8. An empty text is a tag the file does not get.
struct TrackTags {
    std::string title;
    std::string artist;
    std::string album;
    int trackNumber = 0;
    int trackTotal = 0;
    std::string musicBrainzDiscId;
    std::string cddbId;

    bool operator==(const TrackTags&) const = default;
};

// Each text from the disc's catalogue entry when it has one (and the entry gives it), else
// from its CD-Text; a track without a title is "Track N". The total is the disc's number of
// tracks.
TrackTags TagsFor(int track, const DiscContents& disc, const CatalogueEntry* entry,
    const std::optional<DiscIds>& ids);

} // namespace vantrak
