/*
 * Checks how the editor's fields become a catalogue entry and how an existing entry is found and
 * read back. NewEntry fills a whole record, while FillEntry writes over one that was found by its
 * title and artist and leaves those two alone. EntryNames makes the test that finds such a record,
 * and SavedDiscOf gives the texts as the record's fields would hold them.
 */
#include "catalogue/editorentry.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

EditorFields fields()
{
    EditorFields f;
    f.Title = u"Blue Train  ";
    f.Artist = u"John Coltrane ";
    f.RecordCompany = u"  Blue Note  ";
    f.Category = u" Jazz ";
    f.AllTracks = { u"1   (10:43) Blue Train", u"2   (09:08) Moment's Notice", u"3   (07:11)" };
    // Track 3 is chosen twice and ahead of track 1, so a programme that sorted its tracks or
    // dropped duplicates would fail.
    f.SelectedTracks = { u"3   (07:11)", u"1   (10:43) Blue Train", u"3   (07:11)" };
    return f;
}

constexpr DiscIdentity kId { 0x00002B0A, 0x0000080A, 0x00000B07 };

TEST(EditorEntry, ANewEntryTakesEveryField)
{
    const CatalogueEntry entry = NewEntry(fields(), kId);
    EXPECT_EQ(entry.Title, u"Blue Train");
    EXPECT_EQ(entry.Artist, u"John Coltrane");
    EXPECT_EQ(entry.RecordCompany, u"Blue Note");
    EXPECT_EQ(entry.Category, u"Jazz");
    EXPECT_EQ(entry.TrackLines[0], u"1   (10:43) Blue Train");
    EXPECT_EQ(entry.TrackLines[2], u"3   (07:11)");
    EXPECT_EQ(entry.TrackLines[3], u"");
    // The number is taken from the start of each selected line and the position is its index,
    // counted from 0. An unused slot holds track 0.
    EXPECT_EQ(entry.ProgrammeTracks[0], 3);
    EXPECT_EQ(entry.ProgrammeTracks[1], 1);
    EXPECT_EQ(entry.ProgrammeTracks[2], 3);
    EXPECT_EQ(entry.ProgrammeTracks[3], 0);
    EXPECT_EQ(entry.ProgrammePositions[2], 2);
    EXPECT_EQ(entry.DiscId, kId);
}

TEST(EditorEntry, SavingOverAnEntryReplacesAllButItsNames)
{
    CatalogueEntry old;
    old.Title = u"Blue Train                              ";
    old.Artist = u"John Coltrane                           ";
    old.RecordCompany = u"Prestige";
    old.Category = u"Pop";
    // Old values fill all the slots, so a slot that the new fields do not reach shows whether it
    // was cleared. The new fields have three track lines, and slot 29 must come out empty.
    old.TrackLines.fill(u"9   (01:00) Old");
    old.ProgrammeTracks.fill(9);
    old.ProgrammePositions.fill(4);
    old.DiscId = { 1, 2, 3 };

    CatalogueEntry entry = old;
    FillEntry(entry, fields(), kId);
    EXPECT_EQ(entry.Title, old.Title);
    EXPECT_EQ(entry.Artist, old.Artist);
    EXPECT_EQ(entry.RecordCompany, u"Blue Note");
    EXPECT_EQ(entry.Category, u"Jazz");
    EXPECT_EQ(entry.TrackLines[1], u"2   (09:08) Moment's Notice");
    EXPECT_EQ(entry.TrackLines[29], u"");
    EXPECT_EQ(entry.ProgrammeTracks[3], 0);
    EXPECT_EQ(entry.ProgrammePositions[3], 0);
    EXPECT_EQ(entry.DiscId, kId);
}

TEST(EditorEntry, TitleAndArtistMatchAsTheyWouldBeStored)
{
    const CatalogueIndexFields stored { u"Blue Train                              ",
        u"John Coltrane                           ", {} };
    struct Case {
        const char* name;
        std::u16string_view title;
        std::u16string_view artist;
        bool match;
    };
    // The stored names are padded to their field width. Blanks at the end are therefore ignored,
    // but a leading blank or another case makes a different name, and both title and artist have
    // to match.
    const Case cases[] = {
        { "same", u"Blue Train", u"John Coltrane", true },
        { "trailing_blanks", u"Blue Train   ", u"John Coltrane ", true },
        { "leading_blank", u" Blue Train", u"John Coltrane", false },
        { "other_case", u"blue train", u"John Coltrane", false },
        { "other_artist", u"Blue Train", u"Miles Davis", false },
        { "empty", u"", u"", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntryNames(c.title, c.artist)(stored), c.match);
    }

    // A title too long for its field is found by the forty characters that were kept.
    const std::u16string longTitle = u"Forty-five characters of title, all typed in";
    ASSERT_EQ(longTitle.size(), 44u);
    const CatalogueIndexFields cut { longTitle.substr(0, 40), u"", {} };
    EXPECT_TRUE(EntryNames(longTitle, u"")(cut));
    // A character the code page lacks is stored as "?".
    const CatalogueIndexFields question { u"Dvo?ák", u"", {} };
    EXPECT_TRUE(EntryNames(u"Dvořák", u"")(question));
    const CatalogueIndexFields empty { std::u16string(40, u' '), std::u16string(40, u' '), {} };
    EXPECT_TRUE(EntryNames(u"", u"  ")(empty));
}

TEST(EditorEntry, TheSavedDiscIsWhatTheRecordHolds)
{
    CatalogueEntry entry;
    entry.Title = u"A title of more than forty characters, which is cut";
    entry.Artist = u"Artist  ";
    // The first thirty characters end in the blank after "longer", and the expected text has no
    // such blank: trimming has to come after the cut, not before it.
    entry.RecordCompany = u"A record company label longer than thirty";
    entry.Category = u"A category name of twenty-five";
    const SavedDisc disc = SavedDiscOf(entry);
    EXPECT_EQ(disc.DiscTitle, u"A title of more than forty characters, w");
    EXPECT_EQ(disc.DiscArtist, u"Artist");
    EXPECT_EQ(disc.DiscRecordCompany, u"A record company label longer");
    EXPECT_EQ(disc.DiscCategory, u"A category name");
}

} // namespace
} // namespace vantrak
