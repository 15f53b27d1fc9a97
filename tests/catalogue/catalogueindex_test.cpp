/*
 * Checks the in-memory index of titles, artists and identities, both as loaded from a catalogue
 * file and as built up with add. Loading turns control characters into spaces and drops trailing
 * spaces, while leading ones stay. Texts come back as IndexText, which can be compared with UTF-16
 * text, trimmed or appended; find looks up an identity and gives a position counted from 0.
 */
#include "catalogue/catalogue_fixtures.h"
#include "catalogue/catalogueindex.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::Entry;
using test::TempFolder;
using test::WriteBytes;
using test::WriteCatalogue;

TEST(CatalogueIndex, HoldsTitleArtistAndIdentityOfEveryRecordInOrder)
{
    TempFolder dir;
    WriteCatalogue(dir.path(),
        { Entry(u"  Blue  ", u"Joni Mitchell", { 1, 2, 3 }), Entry(u"", u"", { 0, 0, 0 }),
            Entry(std::u16string(40, u'T'), u"Ten\tYears\nAfter", { -1, 7, 9 }) });
    const CatalogueIndex index = LoadCatalogueIndex(dir.path());
    ASSERT_EQ(index.size(), 3u);
    // The expected rows hold views, so this string must outlive them.
    const std::u16string forty(40, u'T');
    const struct {
        std::u16string_view title;
        std::u16string_view artist;
        DiscIdentity id;
    } expected[] = {
        { u"  Blue", u"Joni Mitchell", { 1, 2, 3 } },
        { u"", u"", { 0, 0, 0 } },
        { forty, u"Ten Years After", { -1, 7, 9 } },
    };
    for (std::size_t i = 0; i < index.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(index.IndexTitles(i), expected[i].title);
        EXPECT_EQ(index.IndexArtists(i), expected[i].artist);
        EXPECT_EQ(index.IndexDiscIds(i), expected[i].id);
    }
}

// The index keeps a field's bytes and decodes them when asked: every byte of the code page
// must come back as the character the record holds, at full width too.
TEST(CatalogueIndex, GivesBackEveryCharacterOfTheCodePageAsARecordHoldsIt)
{
    const std::u16string fortyHigh = std::u16string(39, u'\u00FF') + u"\u20AC";
    // What is stored goes into the file, and what is shown is what the index gives back. Control
    // characters turn into spaces before the tail is trimmed: A, U+0081, B, U+008D, U+009D becomes
    // "A B  " and then "A B", and a final U+007F disappears the same way.
    const struct {
        const char* name;
        std::u16string stored;
        std::u16string shown;
    } cases[] = {
        { "high_characters", u"\u20AC\u0160\u0178\u2026\u201C\u2122",
            u"\u20AC\u0160\u0178\u2026\u201C\u2122" },
        { "latin_1", u"Caf\u00E9 \u00C0 \u00FF", u"Caf\u00E9 \u00C0 \u00FF" },
        { "undefined_bytes_are_controls", u"A\u0081B\u008D\u009D", u"A B" },
        { "full_width", fortyHigh, fortyHigh },
        { "full_width_of_spaces", std::u16string(40, u' '), u"" },
        { "leading_spaces_kept", u"\t x \u007F", u"  x" },
    };
    TempFolder dir;
    std::vector<CatalogueEntry> entries;
    for (const auto& c : cases)
        entries.push_back(Entry(c.stored, c.stored, { 1, 2, 3 }));
    WriteCatalogue(dir.path(), entries);
    const CatalogueIndex index = LoadCatalogueIndex(dir.path());
    ASSERT_EQ(index.size(), std::size(cases));
    for (std::size_t i = 0; i < index.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(index.IndexTitles(i).toU16String(), cases[i].shown);
        EXPECT_EQ(index.IndexArtists(i).toU16String(), cases[i].shown);
        EXPECT_TRUE(index.IndexTitles(i) == cases[i].shown);
        // The size counts the characters shown, so a field of 40 spaces has size 0.
        EXPECT_EQ(index.IndexTitles(i).size(), cases[i].shown.size());
    }
}

TEST(CatalogueIndex, TextsCompareAndTrimAsTheCharactersTheyHold)
{
    CatalogueIndex index;
    // Here add keeps trailing spaces, whereas loading from a file drops them, so the comparisons
    // below have to count them.
    index.add(u"  Caf\u00E9 \u20AC  ", u"\u65E5\u672C", { 1, 1, 1 });
    const IndexText title = index.IndexTitles(0);
    // Equality works on decoded characters: the euro sign is stored as byte 0x80 yet must differ
    // from U+0080, and lengths must match to the last space.
    const struct {
        const char* name;
        std::u16string_view other;
        bool equal;
    } cases[] = {
        { "same", u"  Caf\u00E9 \u20AC  ", true },
        { "shorter", u"  Caf\u00E9 \u20AC ", false },
        { "longer", u"  Caf\u00E9 \u20AC   ", false },
        { "other_high_character", u"  Caf\u00E9 \u0080  ", false },
        { "empty", u"", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(title == c.other, c.equal);
    }
    EXPECT_TRUE(title.trimmed() == u"Caf\u00E9 \u20AC");
    EXPECT_TRUE(IndexText().trimmed() == u"");
    EXPECT_TRUE(IndexText("   ").trimmed().empty());
    // A record holds one byte a character: what the code page lacks is kept as "?".
    EXPECT_EQ(index.IndexArtists(0).toU16String(), u"??");
    std::u16string appended = u"by ";
    index.IndexArtists(0).appendTo(appended);
    EXPECT_EQ(appended, u"by ??");
}

TEST(CatalogueIndex, IsEmptyForNoCatalogueAndForLessThanOneRecord)
{
    for (const std::size_t bytes : { std::size_t { 0 }, std::size_t { 1816 } }) {
        SCOPED_TRACE(bytes);
        TempFolder dir;
        WriteBytes(dir / "CDSAVE.CDP", test::Bytes(bytes, 'x'));
        EXPECT_TRUE(LoadCatalogueIndex(dir.path()).empty());
    }
    // This folder has no catalogue file at all, unlike the one with 0 bytes above.
    TempFolder none;
    EXPECT_TRUE(LoadCatalogueIndex(none.path()).empty());
}

TEST(CatalogueIndex, FindsTheEarliestRecordWithAllThreeValuesEqual)
{
    CatalogueIndex index;
    index.add(u"a", u"", { 10, 20, 30 });
    index.add(u"b", u"", { 10, 20, 31 });
    index.add(u"c", u"", { 5, 5, 5 });
    index.add(u"d", u"", { 10, 20, 30 });
    index.add(u"e", u"", { 5, 5, 5 });
    // The identity 10, 20, 30 is at positions 0 and 3 and must give 0; 5, 5, 5 is at 2 and 4 and
    // must give 2. The identity 20, 10, 30 has the right values in the wrong order and must not be
    // found.
    const struct {
        DiscIdentity id;
        std::optional<std::size_t> position;
    } cases[] = {
        { { 10, 20, 30 }, 0 },
        { { 10, 20, 31 }, 1 },
        { { 5, 5, 5 }, 2 },
        { { 10, 20, 0 }, std::nullopt },
        { { 0, 20, 30 }, std::nullopt },
        { { 20, 10, 30 }, std::nullopt },
        { { 0, 0, 0 }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.id));
        EXPECT_EQ(index.find(c.id), c.position);
    }
}

TEST(CatalogueIndex, TheEarliestRecordStillWinsAfterTheTableGrows)
{
    CatalogueIndex index;
    constexpr int kDistinct = 37;
    // Each identity first occurs at the position equal to its own first value, so that is the
    // answer expected below, however many of the 1000 records repeat it.
    for (int n = 0; n < 1000; ++n)
        index.add(u"", u"", { n % kDistinct, 0, 1 });
    for (int id = 0; id < kDistinct; ++id)
        EXPECT_EQ(index.find({ id, 0, 1 }), static_cast<std::size_t>(id));
    // The largest value added is 36, so 37 must not be found.
    EXPECT_EQ(index.find({ kDistinct, 0, 1 }), std::nullopt);
}

} // namespace
} // namespace vantrak
