/*
 * Fills in a track's tags by ranking the sources of each text. The catalogue entry comes first,
 * CD-Text second, and an empty text means that the next source is asked. Positions, totals and
 * disc ids are copied without such a choice.
 */
#include "export/tracktags.h"

#include "platform/trimmed.h"
#include "programming/tracklines.h"

#include <QString>

namespace vantrak {

namespace {

std::string utf8(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text)).toStdString();
}

std::string trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

std::string firstOf(std::initializer_list<std::string> texts)
{
    for (const std::string& text : texts) {
        if (!text.empty())
            return text;
    }
    return {};
}

} // namespace

TrackTags TagsFor(int track, const DiscContents& disc, const CatalogueEntry* entry,
    const std::optional<DiscIds>& ids)
{
    TrackTags tags;
    tags.trackNumber = track;
    tags.trackTotal = static_cast<int>(disc.tracks.size());
    // Track 1 is element 0. A number outside the disc gives null, and its CD-Text then counts as
    // empty.
    const DiscTrack* cdText = track >= 1 && static_cast<std::size_t>(track) <= disc.tracks.size()
        ? &disc.tracks[static_cast<std::size_t>(track) - 1]
        : nullptr;

    std::string catalogueTitle;
    std::string catalogueArtist;
    std::string catalogueAlbum;
    if (entry) {
        // The entry may have fewer lines than the disc has tracks: with 10 lines, track 11 keeps
        // an empty catalogueTitle and falls back to CD-Text.
        if (track >= 1 && static_cast<std::size_t>(track) <= entry->TrackLines.size())
            catalogueTitle = utf8(TitleOf(entry->TrackLines[static_cast<std::size_t>(track) - 1]));
        catalogueArtist = utf8(Trimmed(entry->Artist));
        catalogueAlbum = utf8(Trimmed(entry->Title));
    }
    // The last text is never empty, so a title is always set; artist and album may stay empty.
    tags.title = firstOf({ catalogueTitle, cdText ? trimmed(cdText->title) : std::string(),
        "Track " + std::to_string(track) });
    tags.artist = firstOf({ catalogueArtist, cdText ? trimmed(cdText->performer) : std::string(),
        trimmed(disc.performer) });
    tags.album = firstOf({ catalogueAlbum, trimmed(disc.title) });
    if (ids) {
        tags.musicBrainzDiscId = ids->musicBrainz;
        tags.cddbId = ids->freedb;
    }
    return tags;
}

} // namespace vantrak
