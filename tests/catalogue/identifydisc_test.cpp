/*
 * Checks how a disc's identity is turned into what the window shows, and how a stored programme is
 * turned back into track lines. IdentifyDisc looks the identity up in the index first and goes to
 * the file only for a match, whose programme it then loads. Index and file are handed over
 * separately, so the tests can change the file after the index was read. LoadProgramme works on a
 * decoded entry, whose track lines are padded to 52 characters.
 */
#include "catalogue/catalogue_fixtures.h"
#include "catalogue/identifydisc.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::Entry;
using test::TempFolder;
using test::WriteCatalogue;

using Texts = std::vector<std::u16string>;
using Names = std::vector<std::string>;

// Gives a text the width of a stored track line. Since resize also shortens, a longer text would
// be cut without notice.
std::u16string padded(std::u16string text, std::size_t width = 52)
{
    text.resize(width, u' ');
    return text;
}

// Slots 2 and 3 are left empty on purpose, so track 3 exists as a number without a stored line.
// The programme repeats track 5.
CatalogueEntry catalogued()
{
    CatalogueEntry entry
        = Entry(u"Kind of Blue", u"Miles Davis", { 0x00002109, 0x0000180A, 0x00002A05 });
    entry.RecordCompany = u"Columbia";
    entry.Category = u"Jazz";
    entry.TrackLines[0] = u"1   (09:22) So What";
    entry.TrackLines[1] = u"2   (09:26) Freddie Freeloader";
    entry.TrackLines[4] = u"5   (11:33) Flamenco Sketches";
    entry.ProgrammeTracks = { 5, 2, 5 };
    entry.ProgrammePositions = { 0, 1, 2 };
    return entry;
}

TEST(IdentifyDisc, AnEmptyCatalogueSaysSo)
{
    TempFolder dir;
    const IdentifyResult result = IdentifyDisc(CatalogueIndex(), { 1, 2, 3 }, dir.path(), true);
    EXPECT_EQ(result.outcome, Identification::NothingCatalogued);
    EXPECT_EQ(result.DiscTitle, u"No CD's Are Catalogued");
    EXPECT_EQ(result.DiscArtist, u"");
    EXPECT_EQ(result.DiscRecordCompany, u"");
    EXPECT_EQ(result.DiscCategory, u"");
    // A single blank, not an empty optional: the artist shown before is wiped, while TitleName has
    // no value and leaves the old title alone.
    EXPECT_EQ(result.ArtistName, u" ");
    EXPECT_EQ(result.TitleName, std::nullopt);
    EXPECT_FALSE(result.shown);
    EXPECT_EQ(result.Selected, std::nullopt);
}

TEST(IdentifyDisc, AnUnknownDiscIsNotCataloguedYetAndTouchesNoFile)
{
    TempFolder dir;
    WriteCatalogue(dir.path(), { catalogued() });
    const CatalogueIndex index = LoadCatalogueIndex(dir.path());
    // Without the file a lookup that read it could not succeed, nor go unnoticed.
    std::filesystem::remove(dir / "CDSAVE.CDP");
    for (const bool show : { true, false }) {
        SCOPED_TRACE(show);
        // Two of the three numbers equal those of the stored disc, and that is not enough for a
        // match. The outcome does not depend on show either.
        const IdentifyResult result
            = IdentifyDisc(index, { 0x00002109, 0x0000180A, 0 }, dir.path(), show);
        EXPECT_EQ(result.outcome, Identification::NotCatalogued);
        EXPECT_EQ(result.DiscTitle, u"Not Catalogued Yet!");
        EXPECT_EQ(result.DiscArtist, u"Artist Unknown");
        EXPECT_EQ(result.DiscRecordCompany, u"");
        EXPECT_EQ(result.TitleName, std::nullopt);
        EXPECT_EQ(result.ArtistName, std::nullopt);
        EXPECT_FALSE(result.shown);
        EXPECT_EQ(result.CurrentEntry, std::nullopt);
    }
    EXPECT_EQ(dir.names(), Names {});
}

TEST(IdentifyDisc, ACataloguedDiscBringsItsEntryAndShowsItWhenAsked)
{
    TempFolder dir;
    const CatalogueEntry other = Entry(u"Other", u"Someone", { 1, 1, 1 });
    WriteCatalogue(dir.path(), { other, catalogued() });
    const CatalogueIndex index = LoadCatalogueIndex(dir.path());
    for (const bool show : { true, false }) {
        SCOPED_TRACE(show);
        const IdentifyResult result = IdentifyDisc(index, catalogued().DiscId, dir.path(), show);
        EXPECT_EQ(result.outcome, Identification::Catalogued);
        EXPECT_EQ(result.record, 2);
        EXPECT_EQ(result.DiscTitle, u"Kind of Blue");
        EXPECT_EQ(result.DiscArtist, u"Miles Davis");
        EXPECT_EQ(result.DiscRecordCompany, u"Columbia");
        EXPECT_EQ(result.DiscCategory, u"Jazz");
        // The expected entry makes the same trip through encoding, because a decoded entry has its
        // texts padded to the field widths and would differ from the plain one.
        EXPECT_EQ(result.CurrentEntry, DecodeEntry(EncodeEntry(catalogued())));
        EXPECT_EQ(result.shown, show);
        EXPECT_EQ(
            result.TitleName, show ? std::optional<std::u16string>(u"Kind of Blue") : std::nullopt);
        EXPECT_EQ(result.ArtistName,
            show ? std::optional<std::u16string>(u"by Miles Davis") : std::nullopt);
        // The programme is loaded whether or not the entry is to be shown; show decides over
        // TitleName and ArtistName only.
        EXPECT_EQ(result.Selected,
            (Texts { padded(u"5   (11:33) Flamenco Sketches"),
                padded(u"2   (09:26) Freddie Freeloader"),
                padded(u"5   (11:33) Flamenco Sketches") }));
    }
}

TEST(IdentifyDisc, OfTwoEqualIdentitiesTheEarlierRecordWins)
{
    TempFolder dir;
    const DiscIdentity id { 0x00000304, 0x00000405, 0x00000506 };
    WriteCatalogue(dir.path(),
        { Entry(u"Elsewhere", u"", { 9, 9, 9 }), Entry(u"First", u"One", id),
            Entry(u"Second", u"Two", id) });
    const IdentifyResult result
        = IdentifyDisc(LoadCatalogueIndex(dir.path()), id, dir.path(), true);
    EXPECT_EQ(result.record, 2);
    EXPECT_EQ(result.DiscTitle, u"First");
    EXPECT_EQ(result.ArtistName, u"by One");
}

TEST(IdentifyDisc, ARecordGoneSinceTheIndexWasReadShowsWhatTheIndexKnows)
{
    TempFolder dir;
    WriteCatalogue(dir.path(), { catalogued() });
    const CatalogueIndex index = LoadCatalogueIndex(dir.path());
    // Emptying the file leaves the index as it was, so the identity still matches but the record
    // cannot be read. Title and artist come from the index, the record company stays empty, and
    // Selected holds an empty list, which clears an older programme where no value would keep it.
    test::WriteBytes(dir / "CDSAVE.CDP", {});
    const IdentifyResult result = IdentifyDisc(index, catalogued().DiscId, dir.path(), false);
    EXPECT_EQ(result.outcome, Identification::Catalogued);
    EXPECT_EQ(result.DiscTitle, u"Kind of Blue");
    EXPECT_EQ(result.DiscArtist, u"Miles Davis");
    EXPECT_EQ(result.DiscRecordCompany, u"");
    EXPECT_EQ(result.Selected, Texts {});
}

struct ProgrammeCase {
    const char* name;
    std::vector<std::int16_t> tracks;
    std::vector<std::int16_t> positions;
    Texts selected;
};

TEST(LoadProgramme, PutsEachStoredLineAtItsPosition)
{
    const std::u16string line2 = padded(u"2   (09:26) Freddie Freeloader");
    const std::u16string line5 = padded(u"5   (11:33) Flamenco Sketches");
    const std::u16string line3 = padded(u""); // a track with no stored line
    // The list is as long as the number of tracks that are not 0, and each slot starts as a single
    // blank. With tracks 2 and 5 at positions 0 and 7 there are two slots; 7 is past the end and
    // is skipped, so slot 1 keeps its blank. A track outside 1 to 30 gives an empty text, whereas
    // a valid track without a line gives 52 blanks.
    const ProgrammeCase cases[] = {
        { "five_two_five", { 5, 2, 5 }, { 0, 1, 2 }, { line5, line2, line5 } },
        { "stored_out_of_order", { 5, 2 }, { 1, 0 }, { line2, line5 } },
        { "none", {}, {}, {} },
        { "track_0_is_no_entry", { 2, 0, 5 }, { 0, 1, 1 }, { line2, line5 } },
        { "track_31_is_an_empty_line", { 31, 2 }, { 0, 1 }, { u"", line2 } },
        { "negative_track_is_an_empty_line", { -5, 2 }, { 0, 1 }, { u"", line2 } },
        { "track_without_a_line", { 3 }, { 0 }, { line3 } },
        { "position_past_the_list_is_skipped", { 2, 5 }, { 0, 7 }, { line2, u" " } },
        { "negative_position_is_skipped", { 2, 5 }, { -1, 1 }, { u" ", line5 } },
    };
    for (const ProgrammeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueEntry entry = catalogued();
        // The sample entry already has the programme 5, 2, 5. Without clearing, its tail would
        // show through in the shorter cases, and "none" would load three tracks.
        entry.ProgrammeTracks.fill(0);
        entry.ProgrammePositions.fill(0);
        std::copy(c.tracks.begin(), c.tracks.end(), entry.ProgrammeTracks.begin());
        std::copy(c.positions.begin(), c.positions.end(), entry.ProgrammePositions.begin());
        entry = DecodeEntry(EncodeEntry(entry));
        const LoadedProgramme loaded = LoadProgramme(entry);
        EXPECT_EQ(loaded.Selected, c.selected);
        EXPECT_EQ(loaded.DiscTitle, u"Kind of Blue");
        EXPECT_EQ(loaded.DiscCategory, u"Jazz");
    }
}

TEST(LoadProgramme, AFullProgrammeFillsThirtyEntries)
{
    CatalogueEntry entry = catalogued();
    // Even slots get track 2 and odd ones track 1, so slot 29 holds track 1. All thirty slots are
    // used and no 0 follows the last, so loading has to stop at the end of the array.
    for (std::size_t k = 0; k < 30; ++k) {
        entry.ProgrammeTracks[k] = static_cast<std::int16_t>(k % 2 ? 1 : 2);
        entry.ProgrammePositions[k] = static_cast<std::int16_t>(k);
    }
    const LoadedProgramme loaded = LoadProgramme(DecodeEntry(EncodeEntry(entry)));
    ASSERT_EQ(loaded.Selected.size(), 30u);
    EXPECT_EQ(loaded.Selected[0], padded(u"2   (09:26) Freddie Freeloader"));
    EXPECT_EQ(loaded.Selected[29], padded(u"1   (09:22) So What"));
}

} // namespace
} // namespace vantrak
