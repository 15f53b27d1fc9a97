/*
 * Feeds damaged catalogue files to the code that reads them and checks both what comes out and
 * that the file stays as it was. The tests cut a valid catalogue at many lengths, fill records
 * with random bytes, and put control characters into text fields. Two of them share
 * readLikeTheProgram, which gathers the texts of a full read, and a snapshot taken before it and
 * compared after it.
 */
#include "catalogue/catalogue_fixtures.h"
#include "catalogue/discchange.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace vantrak {
namespace {

using test::Bytes;
using test::Entry;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

bool printable(std::u16string_view text)
{
    for (const char16_t c : text) {
        // Refuses the control characters below 0x20, DEL at 0x7F and the range 0x80 to 0x9F. Empty
        // text passes.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return false;
    }
    return true;
}

struct Snapshot {
    Bytes bytes;
    timespec modified {};
    std::vector<std::string> names;
};

Snapshot snapshot(const TempFolder& dir)
{
    // The folder's names are kept too, so that a file created or left behind beside the catalogue
    // shows up as a difference.
    Snapshot s { ReadBytes(dir / "CDSAVE.CDP"), {}, dir.names() };
    struct stat info { };
    ::stat((dir / "CDSAVE.CDP").c_str(), &info);
    // The time catches a rewrite that puts back identical bytes.
    s.modified = info.st_mtim;
    return s;
}

void expectUntouched(const TempFolder& dir, const Snapshot& before)
{
    const Snapshot after = snapshot(dir);
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_EQ(after.modified.tv_sec, before.modified.tv_sec);
    EXPECT_EQ(after.modified.tv_nsec, before.modified.tv_nsec);
    EXPECT_EQ(after.names, before.names);
}

// Everything the program does with a catalogue it only reads: start-up check, index, and a
// disc change for every identity the file holds. Returns what a readout would show.
std::vector<std::u16string> readLikeTheProgram(const TempFolder& dir)
{
    const ConversionResult conversion = ConvertVersion1Catalogue(dir.path());
    // Callers must supply a file that start-up does not take for version 1, or this fails before
    // the reading is tested.
    EXPECT_FALSE(conversion.converted);
    const CatalogueIndex index = LoadCatalogueIndex(dir.path());
    // The index and the separate entry count must agree on how many records the file holds.
    EXPECT_EQ(index.size(), static_cast<std::size_t>(CountEntries(dir.path()).value()));
    std::vector<std::u16string> shown;
    for (std::size_t i = 0; i < index.size(); ++i) {
        const DiscIdentity& id = index.IndexDiscIds(i);
        const DiscChangeResult change = DiscChanged({ index, id, dir.path(), true, true, {} });
        const IdentifyResult& r = change.identified;
        EXPECT_EQ(r.outcome, Identification::Catalogued);
        for (const auto* text :
            { &r.DiscTitle, &r.DiscArtist, &r.DiscRecordCompany, &r.DiscCategory })
            shown.push_back(*text);
        // A title line that was not set counts as empty text, which neither test objects to.
        shown.push_back(r.TitleName.value_or(u""));
        shown.push_back(r.ArtistName.value_or(u""));
        shown.insert(shown.end(), change.tracks.TrackList.begin(), change.tracks.TrackList.end());
        shown.push_back(change.tracks.TotalTime);
        if (r.Selected)
            shown.insert(shown.end(), r.Selected->begin(), r.Selected->end());
    }
    return shown;
}

TEST(CatalogueBadInput, ACatalogueCutAtAnyLengthIsReadAsFarAsItGoes)
{
    CatalogueEntry entry = Entry(u"Whole", u"Artist", { 1, 2, 3 });
    entry.TrackLines[0] = u"1   (03:00) First";
    entry.ProgrammeTracks = { 1 };
    std::vector<CatalogueEntry> entries { entry, entry, entry };
    // Distinct identities let each record be looked up by itself, while the shared title keeps the
    // matches easy to count.
    entries[1].DiscId = { 4, 5, 6 };
    entries[2].DiscId = { 7, 8, 9 };
    TempFolder whole;
    test::WriteCatalogue(whole.path(), entries);
    const Bytes full = ReadBytes(whole / "CDSAVE.CDP");

    // Every cut of a current-format file leaves a partial record, which start-up would take for
    // version 1; only whole-record lengths reach the readers unconverted.
    for (std::size_t length = 0; length <= full.size(); length += kRecordSize) {
        SCOPED_TRACE(length);
        TempFolder dir;
        WriteBytes(dir / "CDSAVE.CDP", Bytes(full.begin(), full.begin() + length));
        const Snapshot before = snapshot(dir);
        const auto shown = readLikeTheProgram(dir);
        // Title and title line of every whole record.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), u"Whole"), 2 * (length / kRecordSize));
        expectUntouched(dir, before);
    }
    // Cut further and further from the end: shrinking a file is cheap, rewriting it is not.
    TempFolder dir;
    WriteBytes(dir / "CDSAVE.CDP", full);
    // Stops at 1, since the empty file was read above.
    for (std::size_t length = full.size() - 1; length > 0; --length) {
        std::filesystem::resize_file(dir / "CDSAVE.CDP", length);
        // Whole-record lengths had their full read in the first loop; here only the partial ones
        // matter.
        if (length % kRecordSize == 0)
            continue;
        const CatalogueIndex index = LoadCatalogueIndex(dir.path());
        // Integer division drops the partial record: two records and five bytes must index as 2.
        // ASSERT ends the test at the first bad length instead of repeating the failure for each
        // shorter one.
        ASSERT_EQ(index.size(), length / kRecordSize) << length;
        for (std::size_t i = 0; i < index.size(); ++i)
            ASSERT_EQ(
                IdentifyDisc(index, index.IndexDiscIds(i), dir.path(), true).DiscTitle, u"Whole")
                << length;
    }
}

TEST(CatalogueBadInput, RandomBytesShowNothingThatBreaksAReadout)
{
    // The fixed seed gives the same bytes on every run with the same standard library, so a
    // failing round can be repeated.
    std::mt19937 random(302);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        TempFolder dir;
        // Exactly four whole records, which keeps start-up from treating the file as version 1.
        Bytes garbage(kRecordSize * 4);
        for (auto& b : garbage)
            b = static_cast<std::uint8_t>(byte(random));
        // Small programme values, so tracks 0, 31, negative ones and far positions turn up.
        for (std::size_t record = 0; record < 4; ++record) {
            // Overwrites the second byte of 60 two-byte values in each record. Read as
            // little-endian, a first byte of 0x1F with 0 gives 31, and 0xFF with 0xFF gives -1;
            // the values range from -256 to 255.
            for (std::size_t k = 0; k < 60; ++k)
                garbage[record * kRecordSize + 1685 + 2 * k + 1] = byte(random) < 128 ? 0 : 0xFF;
        }
        WriteBytes(dir / "CDSAVE.CDP", garbage);
        const Snapshot before = snapshot(dir);
        for (const std::u16string& text : readLikeTheProgram(dir))
            EXPECT_TRUE(printable(text));
        expectUntouched(dir, before);
    }
}

TEST(CatalogueBadInput, NulAndControlCharactersInTextFieldsBecomeSpaces)
{
    // The explicit length keeps the NULs that a plain literal would end at. The title is AB
    // followed by 38 NULs, 40 characters in all.
    CatalogueEntry entry = Entry(std::u16string(u"AB\0\0\0", 5) + std::u16string(35, u'\0'),
        u"Line\r\nBreak\x1B[2J", { 1, 1, 1 });
    // A length of 4 keeps the leading NUL, which must come back as a space: only the end of a
    // field is trimmed.
    entry.Category = std::u16string(u"\0Pop", 4);
    entry.TrackLines[0] = u"1   (02:00) Tab\there\x7F";
    entry.TrackLines[1] = u"no parenthesis";
    entry.ProgrammeTracks = { 1 };
    TempFolder dir;
    test::WriteCatalogue(dir.path(), { entry });
    const CatalogueIndex index = LoadCatalogueIndex(dir.path());
    const DiscChangeResult change
        = DiscChanged({ index, { 1, 1, 1 }, dir.path(), true, false, {} });
    EXPECT_EQ(change.identified.DiscTitle, u"AB");
    EXPECT_EQ(change.identified.TitleName, u"AB");
    // Each control character becomes one space, so the CR and LF pair leaves two and the escape
    // character one.
    EXPECT_EQ(change.identified.DiscArtist, u"Line  Break [2J");
    EXPECT_EQ(change.identified.DiscCategory, u" Pop");
    EXPECT_EQ(change.tracks.TrackList,
        (std::vector<std::u16string> { u"1   (02:00) Tab here", u"no parenthesis" }));
    // The time in parentheses, 02:00, gives 120 seconds; a line without one gives 0.
    EXPECT_EQ(change.tracks.TrackSeconds, (std::vector<long> { 120, 0 }));
    ASSERT_EQ(change.Selected.value().size(), 1u);
    // Unlike the TrackList text, the selected line keeps its padding: 20 visible characters, the
    // space from DEL and 31 more make 52.
    EXPECT_EQ(change.Selected->front(), u"1   (02:00) Tab here " + std::u16string(31, u' '));
}

} // namespace
} // namespace vantrak
