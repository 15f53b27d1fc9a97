/*
 * Checks the search that reads the catalogue file record by record and returns the first one a
 * given test accepts. That test sees just the index fields, but the result carries the whole
 * decoded entry and its record number, counted from 1. A missing file and a cut-off last record
 * count as nothing found, not as a failed read.
 */
#include "catalogue/catalogue_fixtures.h"
#include "catalogue/entrysearch.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::Bytes;
using test::CurrentRecord;
using test::Entry;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using test::WriteCatalogue;

// What the search found; a failed read fails the test.
std::optional<FoundEntry> answer(const EntrySearch& search)
{
    EXPECT_TRUE(search.has_value()) << "the search could not read the catalogue";
    // Two levels of optional are flattened here: the outer one is empty when reading failed, the
    // inner one when no record matched.
    return search.value_or(std::nullopt);
}

// Compares without the blanks that pad the stored title. For a title of blanks alone the search
// returns npos, and npos + 1 wraps to 0, which leaves an empty text.
bool titled(const CatalogueIndexFields& fields, std::u16string_view title)
{
    return fields.Title.substr(0, fields.Title.find_last_not_of(u' ') + 1) == title;
}

TEST(EntrySearch, FindsTheFirstMatchingRecordInFileOrder)
{
    TempFolder dir;
    CatalogueEntry second = Entry(u"Same", u"B", { 2, 2, 2 });
    second.TrackLines[0] = u"1   (01:00) Whole record";
    WriteCatalogue(dir.path(),
        { Entry(u"One", u"A", { 1, 1, 1 }), second, Entry(u"Same", u"C", { 3, 3, 3 }) });

    const auto found = answer(FirstEntryWhere(
        dir.path(), [](const CatalogueIndexFields& f) { return titled(f, u"Same"); }));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->record, 2);
    EXPECT_EQ(found->entry.DiscId, (DiscIdentity { 2, 2, 2 }));
    EXPECT_EQ(found->entry.TrackLines[0].substr(0, 24), u"1   (01:00) Whole record");

    EXPECT_FALSE(answer(FirstEntryWhere(dir.path(), [](const CatalogueIndexFields& f) {
        return titled(f, u"Missing");
    })).has_value());
}

TEST(EntrySearch, ATrailingPartialRecordAndAMissingFileFindNothing)
{
    TempFolder dir;
    EXPECT_FALSE(answer(FirstEntryWhere(dir.path(), [](const CatalogueIndexFields&) {
        return true;
    })).has_value());
    // Searching does not create a catalogue.
    EXPECT_TRUE(dir.names().empty());

    Bytes bytes = CurrentRecord("Whole", "A", 1, 1, 1);
    const Bytes partial = CurrentRecord("Partial", "B", 2, 2, 2);
    // A hundred bytes of a second record follow the whole one. The count below shows that the
    // search never offers that fragment to the test.
    bytes.insert(bytes.end(), partial.begin(), partial.begin() + 100);
    WriteBytes(dir / "CDSAVE.CDP", bytes);
    int seen = 0;
    EXPECT_FALSE(answer(FirstEntryWhere(dir.path(), [&](const CatalogueIndexFields&) {
        ++seen;
        return false;
    })).has_value());
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDP"), bytes);
}

} // namespace
} // namespace vantrak
