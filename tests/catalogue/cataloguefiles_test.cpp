/*
 * Checks counting, reading, writing and deleting records in the catalogue file on disk. Each test
 * makes its own temporary folder, seeds it where needed with raw bytes, calls the functions under
 * test with the folder's path and then checks results, file contents or the folder listing. The
 * listing catches leftover work files and a second catalogue under another spelling. Record
 * numbers passed to ReadEntry and WriteEntry start at 1, whereas index positions start at 0.
 */
#include "catalogue/catalogue_fixtures.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/catalogueindex.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vantrak {
namespace {

using namespace test;

using Names = std::vector<std::string>;

CatalogueEntry entryNamed(std::u16string title, std::int32_t id)
{
    CatalogueEntry entry;
    entry.Title = std::move(title);
    entry.Artist = u"Artist";
    entry.DiscId = { id, id + 1, id + 2 };
    return entry;
}

Bytes recordBytes(const CatalogueEntry& entry)
{
    const CatalogueRecord record = EncodeEntry(entry);
    return Bytes(record.begin(), record.end());
}

TEST(CatalogueFiles, CountingWithNoCatalogueCreatesAnEmptyOne)
{
    TempFolder dir;
    EXPECT_EQ(CountEntries(dir.path()), 0);
    EXPECT_EQ(dir.names(), Names { "CDSAVE.CDP" });
    EXPECT_EQ(std::filesystem::file_size(dir / "CDSAVE.CDP"), 0u);
}

TEST(CatalogueFiles, CountsWholeRecordsOnly)
{
    const struct {
        std::size_t bytes;
        int entries;
    } cases[] = { { 0, 0 }, { 1816, 0 }, { 1817, 1 }, { 3633, 1 }, { 3634, 2 }, { 3634 + 100, 2 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        TempFolder dir;
        WriteBytes(dir / "CDSAVE.CDP", Bytes(c.bytes, 'x'));
        EXPECT_EQ(CountEntries(dir.path()), c.entries);
        EXPECT_EQ(ReadEntry(dir.path(), c.entries + 1), std::nullopt);
    }
}

TEST(CatalogueFiles, AppendsUpdatesInPlaceAndReadsBack)
{
    TempFolder dir;
    const CatalogueEntry first = entryNamed(u"First", 100);
    const CatalogueEntry second = entryNamed(u"Second", 200);
    // Record 1 is one past the end of a catalogue that does not exist yet, so this write creates
    // the file; a number within the count overwrites instead.
    ASSERT_EQ(WriteEntry(dir.path(), 1, first), std::nullopt);
    ASSERT_EQ(WriteEntry(dir.path(), 2, second), std::nullopt);
    EXPECT_EQ(
        ReadBytes(dir / "CDSAVE.CDP"), Concatenated({ recordBytes(first), recordBytes(second) }));

    CatalogueEntry changed = entryNamed(u"First, edited", 300);
    changed.Category = u"Jazz";
    ASSERT_EQ(WriteEntry(dir.path(), 1, changed), std::nullopt);
    EXPECT_EQ(CountEntries(dir.path()), 2);
    // A read entry has its texts padded to full width, so the expected value takes the same trip
    // through the codec; changed itself would not be equal.
    EXPECT_EQ(ReadEntry(dir.path(), 1), DecodeEntry(EncodeEntry(changed)));
    EXPECT_EQ(ReadEntry(dir.path(), 2), DecodeEntry(EncodeEntry(second)));
    EXPECT_EQ(ReadEntry(dir.path(), 0), std::nullopt);
    EXPECT_EQ(dir.names(), Names { "CDSAVE.CDP" });
}

TEST(CatalogueFiles, AppendReplacesATrailingPartialRecord)
{
    TempFolder dir;
    const CatalogueEntry first = entryNamed(u"First", 100);
    WriteBytes(dir / "CDSAVE.CDP", Concatenated({ recordBytes(first), Bytes(100, 'z') }));
    const CatalogueEntry second = entryNamed(u"Second", 200);
    // Only whole records count, so record 2 starts at 1817 and covers the 100 stray bytes; the
    // file ends at 3634, not 3734.
    ASSERT_EQ(WriteEntry(dir.path(), 2, second), std::nullopt);
    EXPECT_EQ(
        ReadBytes(dir / "CDSAVE.CDP"), Concatenated({ recordBytes(first), recordBytes(second) }));
}

TEST(CatalogueFiles, RefusesARecordNumberPastTheEnd)
{
    TempFolder dir;
    const Bytes one = recordBytes(entryNamed(u"Only", 1));
    WriteBytes(dir / "CDSAVE.CDP", one);
    // With one record on file, 1 would update and 2 would append; 3 would leave a gap, and 0 and
    // -1 name no record.
    for (const int n : { 0, -1, 3 }) {
        SCOPED_TRACE(n);
        const auto error = WriteEntry(dir.path(), n, entryNamed(u"Stray", 9));
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->message.ends_with(u"Nothing was changed."));
        EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDP"), one);
    }
}

TEST(CatalogueFiles, FindsTheCatalogueWhateverTheCaseOfItsName)
{
    for (const char* name : { "cdsave.cdp", "CDSave.CDP", "cDsAvE.CdP" }) {
        SCOPED_TRACE(name);
        TempFolder dir;
        const CatalogueEntry first = entryNamed(u"First", 100);
        WriteBytes(dir / name, recordBytes(first));
        EXPECT_EQ(CountEntries(dir.path()), 1);
        EXPECT_EQ(ReadEntry(dir.path(), 1), DecodeEntry(EncodeEntry(first)));
        ASSERT_EQ(WriteEntry(dir.path(), 2, entryNamed(u"Second", 200)), std::nullopt);
        ASSERT_EQ(RewriteWithout(dir.path(),
                      [](const CatalogueEntry& e) { return e.Title.starts_with(u"First"); })
                      .error,
            std::nullopt);
        // The append and the deletion must both keep the spelling found on disk, or a second
        // catalogue would appear next to the first.
        EXPECT_EQ(dir.names(), Names { name });
        EXPECT_EQ(ReadBytes(dir / name), recordBytes(entryNamed(u"Second", 200)));
    }
}

TEST(CatalogueFiles, AnExactlyNamedCatalogueWinsOverOtherSpellings)
{
    TempFolder dir;
    // The two files differ in length so that the count tells which one was used: 2 for this one, 1
    // for the exact name.
    WriteBytes(dir / "cdsave.cdp", Bytes(1817 * 2, ' '));
    WriteBytes(dir / "CDSAVE.CDP", Bytes(1817, ' '));
    EXPECT_EQ(CountEntries(dir.path()), 1);
}

TEST(CatalogueFiles, DeletionKeepsTheOrderOfTheRest)
{
    TempFolder dir;
    std::vector<CatalogueEntry> entries;
    for (int i = 0; i < 5; ++i)
        entries.push_back(
            entryNamed(u"Disc " + std::u16string(1, static_cast<char16_t>(u'A' + i)), i));
    std::vector<Bytes> records;
    for (const auto& e : entries)
        records.push_back(recordBytes(e));
    WriteBytes(dir / "CDSAVE.CDP", Concatenated(records));
    // A work file left by a crash does not survive either.
    WriteBytes(dir / "~CDP~.TMP", Bytes(7, 'w'));

    std::vector<std::u16string> seen;
    // The predicate is asked about all five records, including those that stay, and gets decoded
    // texts at full width: "Disc E" comes as 6 characters and 34 spaces.
    const RewriteResult result = RewriteWithout(dir.path(), [&](const CatalogueEntry& e) {
        seen.push_back(e.Title);
        return e.DiscId[0] == 1 || e.DiscId[0] == 3;
    });
    ASSERT_EQ(result.error, std::nullopt);
    EXPECT_EQ(result.remaining, 3);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[4], entries[4].Title + std::u16string(34, u' '));
    EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDP"), Concatenated({ records[0], records[2], records[4] }));
    EXPECT_EQ(dir.names(), Names { "CDSAVE.CDP" });
}

TEST(CatalogueFiles, DeletingTheOnlyEntryLeavesAnEmptyCatalogue)
{
    TempFolder dir;
    WriteBytes(dir / "CDSAVE.CDP", recordBytes(entryNamed(u"Only", 1)));
    const RewriteResult result
        = RewriteWithout(dir.path(), [](const CatalogueEntry&) { return true; });
    ASSERT_EQ(result.error, std::nullopt);
    EXPECT_EQ(result.remaining, 0);
    EXPECT_EQ(std::filesystem::file_size(dir / "CDSAVE.CDP"), 0u);
    EXPECT_EQ(dir.names(), Names { "CDSAVE.CDP" });
}

TEST(CatalogueFiles, DeletionDropsATrailingPartialRecordAndKeepsPermissions)
{
    TempFolder dir;
    const Bytes one = recordBytes(entryNamed(u"One", 1));
    WriteBytes(dir / "CDSAVE.CDP", Concatenated({ one, Bytes(50, 'p') }));
    ::chmod((dir / "CDSAVE.CDP").c_str(), 0640);
    // Nothing matches, yet the file is still rewritten, which is what drops the 50 trailing bytes.
    const RewriteResult result
        = RewriteWithout(dir.path(), [](const CatalogueEntry&) { return false; });
    ASSERT_EQ(result.error, std::nullopt);
    EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDP"), one);
    struct stat info { };
    ASSERT_EQ(::stat((dir / "CDSAVE.CDP").c_str(), &info), 0);
    // The mask strips the file type bits, which st_mode carries beside the permissions.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

} // namespace
} // namespace vantrak

namespace vantrak {
namespace {

// Deleting by name with the index as a guide: the index may name records the exact test
// refuses, and an index that no longer fits the file is not trusted.
TEST(CatalogueFiles, DeletionByNameKeepsEveryOtherByteWhateverTheIndexSays)
{
    using test::Bytes;
    using test::Concatenated;
    using test::ReadBytes;
    using test::TempFolder;
    using test::WriteBytes;
    // A control character in a title shows as a space in the index, so the index takes
    // "Hits\x01" for "Hits " while the exact test does not; bytes no codec writes stay too.
    Bytes odd = test::CurrentRecord("Odd", "B", 9, 9, 9);
    odd[100] = 0x81;
    const std::vector<Bytes> records { test::CurrentRecord("Hits", "A", 1, 1, 1),
        test::CurrentRecord("Hits\x01", "A", 2, 2, 2), odd,
        test::CurrentRecord("Hits", "A", 3, 3, 3), test::CurrentRecord("Tail", "C", 4, 4, 4) };
    struct Case {
        const char* name;
        Bytes file; // what is on disk when the deletion runs
        Bytes left;
        int remaining;
    };
    // In the first case the index picks records 0, 1 and 3, and the exact test accepts only 0 and
    // 3. In the second the file has grown to six records and 20 bytes, 10922 against the 9085 the
    // index was read from, so the records are tested without its help and the copy of record 0
    // goes too.
    const Case cases[] = {
        { "index_fits", Concatenated(records), Concatenated({ records[1], records[2], records[4] }),
            3 },
        // One more record than the index knows, named like the deleted ones: found anyway.
        { "index_behind", Concatenated({ Concatenated(records), records[0], Bytes(20, 'p') }),
            Concatenated({ records[1], records[2], records[4] }), 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        WriteBytes(dir / "CDSAVE.CDP", Concatenated(records));
        // The index must be loaded before c.file goes in, since a later load would match the file
        // and hide the stale case.
        const CatalogueIndex index = LoadCatalogueIndex(dir.path());
        ASSERT_EQ(index.size(), records.size());
        WriteBytes(dir / "CDSAVE.CDP", c.file);
        std::vector<std::size_t> asked;
        // The first callback takes an index position and only nominates; the second sees the
        // record's fields at full width and has the last word. "Hits\x01" passes the first,
        // trimmed to "Hits", but fails the second, which wants 36 spaces after the s.
        const RewriteResult result = RewriteWithout(
            dir.path(), index,
            [&](std::size_t at) {
                asked.push_back(at);
                return index.IndexTitles(at) == u"Hits";
            },
            [](const CatalogueIndexFields& f) {
                return f.Title == u"Hits" + std::u16string(36, u' ');
            });
        ASSERT_EQ(result.error, std::nullopt);
        EXPECT_EQ(result.remaining, c.remaining);
        EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDP"), c.left);
        EXPECT_EQ(dir.names(), (std::vector<std::string> { "CDSAVE.CDP" }));
        // The asked list shows which path ran: five questions when the index fits the file, none
        // when it does not.
        if (std::string_view(c.name) == "index_fits")
            EXPECT_EQ(asked.size(), records.size());
        else
            EXPECT_TRUE(asked.empty()) << "a stale index guided the deletion";
    }
}

} // namespace
} // namespace vantrak
