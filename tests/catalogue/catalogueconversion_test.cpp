/*
 * Checks the conversion of a catalogue of 302-byte version-1 records into 1817-byte current ones.
 * Each case seeds a temporary folder, runs ConvertVersion1Catalogue and examines the files left
 * there. A file whose length is a multiple of 1817 counts as current and is left alone; in the
 * converting cases the old bytes end up whole in CDSAVE.CDH and the converted records replace
 * CDSAVE.CDP.
 */
#include "catalogue/catalogue_fixtures.h"
#include "catalogue/cataloguefiles.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using namespace test;

using Names = std::vector<std::string>;

const Bytes kOldFirst
    = Version1Record("Abbey Road", "The Beatles", 0x00140400, 0x00030307, 0x0002031A);
const Bytes kOldSecond = Version1Record("Blue", "Joni Mitchell", 0x00000303, -1, 0);

TEST(CatalogueConversion, LeavesACurrentCatalogueAlone)
{
    const struct {
        const char* name;
        std::optional<std::size_t> bytes; // nothing: no file at all
    } cases[] = { { "no_file", std::nullopt }, { "empty", 0u }, { "two_records", 3634u },
        { "version_1_length_a_multiple_of_1817", 1817u } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        Bytes original;
        if (c.bytes) {
            // Version-1 records as far as they go: the length alone decides.
            for (std::size_t at = 0; at < *c.bytes; at += 302)
                original.insert(original.end(), kOldFirst.begin(), kOldFirst.end());
            // The loop overshoots by up to one record: for 1817 it adds seven records, 2114 bytes,
            // and the cut leaves six whole ones and 5 bytes.
            original.resize(*c.bytes);
            WriteBytes(dir / "CDSAVE.CDP", original);
        }
        const ConversionResult result = ConvertVersion1Catalogue(dir.path());
        EXPECT_FALSE(result.converted);
        EXPECT_EQ(result.error, std::nullopt);
        // Holds for no_file too: the call leaves an empty catalogue behind, which matches the
        // empty original.
        EXPECT_EQ(dir.names(), Names { "CDSAVE.CDP" });
        EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDP"), original);
    }
}

TEST(CatalogueConversion, ConvertsTwoVersion1RecordsAndKeepsTheOldBytes)
{
    TempFolder dir;
    const Bytes old = Concatenated({ kOldFirst, kOldSecond });
    // Two records of 302; 604 is no multiple of 1817, so the file is not taken for a current one.
    ASSERT_EQ(old.size(), 604u);
    WriteBytes(dir / "CDSAVE.CDP", old);
    WriteBytes(dir / "CDSAVE.CDH", Bytes(10, 'o')); // an older backup is replaced

    const ConversionResult result = ConvertVersion1Catalogue(dir.path());
    EXPECT_TRUE(result.converted);
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_EQ(dir.names(), (Names { "CDSAVE.CDH", "CDSAVE.CDP" }));
    EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDH"), old);
    const Bytes converted = ReadBytes(dir / "CDSAVE.CDP");
    EXPECT_EQ(converted.size(), 3634u);
    EXPECT_EQ(converted,
        Concatenated(
            { CurrentRecord("Abbey Road", "The Beatles", 0x00140400, 0x00030307, 0x0002031A),
                CurrentRecord("Blue", "Joni Mitchell", 0x00000303, -1, 0) }));

    // The result is current: a second start converts nothing.
    EXPECT_FALSE(ConvertVersion1Catalogue(dir.path()).converted);
    EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDH"), old);
}

TEST(CatalogueConversion, ConvertsOnlyWholeVersion1Records)
{
    TempFolder dir;
    // 704 bytes: the last 100 are no whole record and yield no entry, but the backup still keeps
    // them.
    const Bytes old = Concatenated(
        { kOldFirst, kOldSecond, Bytes(kOldFirst.begin(), kOldFirst.begin() + 100) });
    WriteBytes(dir / "CDSAVE.CDP", old);
    ASSERT_TRUE(ConvertVersion1Catalogue(dir.path()).converted);
    EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDH"), old);
    EXPECT_EQ(std::filesystem::file_size(dir / "CDSAVE.CDP"), 3634u);
    EXPECT_EQ(CountEntries(dir.path()), 2);
}

TEST(CatalogueConversion, FindsTheFilesWhateverTheCaseOfTheirNames)
{
    TempFolder dir;
    const Bytes old = Concatenated({ kOldFirst, kOldSecond });
    WriteBytes(dir / "CDSave.CDP", old);
    WriteBytes(dir / "cdsave.cdh", Bytes(3, 'o'));
    ASSERT_TRUE(ConvertVersion1Catalogue(dir.path()).converted);
    // Both files are reused under the spelling they had; a newly made CDSAVE.CDP or CDSAVE.CDH
    // would show up here as an extra name.
    EXPECT_EQ(dir.names(), (Names { "CDSave.CDP", "cdsave.cdh" }));
    EXPECT_EQ(ReadBytes(dir / "cdsave.cdh"), old);
    EXPECT_EQ(std::filesystem::file_size(dir / "CDSave.CDP"), 3634u);
}

} // namespace
} // namespace vantrak
