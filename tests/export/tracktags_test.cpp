/*
 * Checks where a track's tags come from and how they become Vorbis comments. TagsFor looks in the
 * catalogue entry first, then in the disc's CD-Text, and at last makes a title from the track's
 * number. Taking the sources away one after another shows each fallback.
 */
#include "export/tracktags.h"
#include "export/vorbiscomments.h"
#include "platform/simulateddrive.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

DiscContents cdTextDisc()
{
    DiscContents disc
        = simulatedDisc({ { 3, 0, 0, true, "Morning Bells" }, { 2, 0, 0, true, "" }, { 1, 0 } },
            "Vantrak Demo Disc", "Vantrak");
    // Only track 1 has a performer of its own; the others have to fall back on the disc's.
    disc.tracks[0].performer = "Bell Ringers";
    return disc;
}

TEST(TrackTags, CatalogueEntryFirstThenCdTextThenTrackN)
{
    const DiscContents disc = cdTextDisc();
    const auto ids = DiscIdsOf(disc);
    ASSERT_TRUE(ids);

    CatalogueEntry entry;
    // The blanks at the end must not reach the album tag.
    entry.Title = u"Catalogued Title                        ";
    entry.Artist = u"Catalogued Artist";
    entry.TrackLines[0] = u"1   (03:00) Entry's First";
    // A line with a number and a length but no title counts as untitled.
    entry.TrackLines[1] = u"2   (02:00)";

    const TrackTags first = TagsFor(1, disc, &entry, ids);
    EXPECT_EQ(first.title, "Entry's First");
    EXPECT_EQ(first.artist, "Catalogued Artist");
    EXPECT_EQ(first.album, "Catalogued Title");
    EXPECT_EQ(first.trackNumber, 1);
    EXPECT_EQ(first.trackTotal, 3);
    EXPECT_EQ(first.musicBrainzDiscId, ids->musicBrainz);
    EXPECT_EQ(first.cddbId, ids->freedb);

    // The entry leaves track 2 untitled, and CD-Text has no title for it either.
    EXPECT_EQ(TagsFor(2, disc, &entry, ids).title, "Track 2");

    // No entry: CD-Text, the track's performer before the disc's.
    const TrackTags uncatalogued = TagsFor(1, disc, nullptr, ids);
    EXPECT_EQ(uncatalogued.title, "Morning Bells");
    EXPECT_EQ(uncatalogued.artist, "Bell Ringers");
    EXPECT_EQ(uncatalogued.album, "Vantrak Demo Disc");
    EXPECT_EQ(TagsFor(3, disc, nullptr, ids).artist, "Vantrak");
    EXPECT_EQ(TagsFor(3, disc, nullptr, ids).title, "Track 3");

    // Nothing at all: a title and the numbers only.
    const TrackTags bare = TagsFor(2, simulatedDisc({ { 1, 0 }, { 1, 0 } }), nullptr, std::nullopt);
    EXPECT_EQ(bare.title, "Track 2");
    // Artist, album and disc identifiers have no value here, so they are left out altogether
    // instead of being written empty. The comparison also fixes the order of those that remain.
    EXPECT_EQ(VorbisComments(bare),
        (std::vector<std::pair<std::string, std::string>> {
            { "TITLE", "Track 2" }, { "TRACKNUMBER", "2" }, { "TRACKTOTAL", "2" } }));
}

TEST(TrackTags, CatalogueTextComesOutAsUtf8)
{
    CatalogueEntry entry;
    entry.Title = u"Caf\u00e9 \u20ac";
    const TrackTags tags = TagsFor(1, simulatedDisc({ { 1, 0 } }), &entry, std::nullopt);
    EXPECT_EQ(tags.album, "Caf\xC3\xA9 \xE2\x82\xAC");
}

} // namespace
} // namespace vantrak
