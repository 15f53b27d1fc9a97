/*
 * Checks the codec between CatalogueEntry and its 1817-byte record, and the functions that fill
 * the track lines and the programme. sampleEntry and sampleBytes describe one record twice, as
 * fields and as bytes at literal offsets, so the two must change together. Decoded texts keep
 * their padding, which is why expected values carry trailing spaces.
 */
#include "catalogue/catalogue_fixtures.h"
#include "catalogue/catalogueentry.h"

#include <gtest/gtest.h>
#include <random>

namespace vantrak {
namespace {

using test::Bytes;
using test::RecordBytes;

Bytes bytesOf(const CatalogueRecord& record)
{
    return Bytes(record.begin(), record.end());
}

// The values cover edges: characters outside ASCII that take one byte in the record, the first and
// last track line, a negative track, 300, which does not fit in one byte, and both -1 and the
// largest 32-bit identity value.
CatalogueEntry sampleEntry()
{
    CatalogueEntry entry;
    entry.Title = u"Caf\u00E9 \u20AC";
    entry.Artist = u"The Beatles";
    entry.RecordCompany = u"Apple";
    entry.Category = u"Rock";
    entry.TrackLines[0] = u"1   (04:20) Come Together";
    entry.TrackLines[1] = u"2   (03:03)";
    entry.TrackLines[29] = u"30  (01:00) Last";
    entry.ProgrammeTracks = { 5, 2, 5, -5, 300 };
    entry.ProgrammePositions = { 0, 1, 2, 3, -1 };
    entry.DiscId = { 0x00001404, -1, 0x7FFFFFFF };
    return entry;
}

// The offsets follow from the widths: the four texts take 40, 40, 30 and 15 bytes, thirty track
// lines of 52 run from 125 to 1684, thirty 16-bit tracks start at 1685 and thirty positions at
// 1745, and three 32-bit identity values fill 1805 to 1816.
Bytes sampleBytes()
{
    RecordBytes record(1817, 0);
    record.text(0, 40, "Caf\xE9 \x80").text(40, 40, "The Beatles").text(80, 30, "Apple");
    record.text(110, 15, "Rock");
    // Unused lines are stored as spaces, not as the zero fill, which stands only for unused
    // numbers.
    for (std::size_t n = 0; n < 30; ++n)
        record.text(125 + 52 * n, 52, "");
    record.text(125, 52, "1   (04:20) Come Together").text(177, 52, "2   (03:03)");
    record.text(1633, 52, "30  (01:00) Last");
    record.int16(1685, 5).int16(1687, 2).int16(1689, 5).int16(1691, -5).int16(1693, 300);
    record.int16(1745, 0).int16(1747, 1).int16(1749, 2).int16(1751, 3).int16(1753, -1);
    record.int32(1805, 0x00001404).int32(1809, -1).int32(1813, 0x7FFFFFFF);
    return record.bytes();
}

TEST(CatalogueEntry, EncodesEveryFieldAtItsOffset)
{
    EXPECT_EQ(bytesOf(EncodeEntry(sampleEntry())), sampleBytes());
}

TEST(CatalogueEntry, DecodesFullWidthFields)
{
    const Bytes bytes = sampleBytes();
    const CatalogueEntry entry = DecodeEntry(std::span<const std::uint8_t, kRecordSize>(bytes));
    EXPECT_EQ(entry.Title, u"Caf\u00E9 \u20AC" + std::u16string(34, u' '));
    EXPECT_EQ(entry.Category, u"Rock" + std::u16string(11, u' '));
    EXPECT_EQ(entry.TrackLines[0], u"1   (04:20) Come Together" + std::u16string(27, u' '));
    EXPECT_EQ(entry.TrackLines[2], std::u16string(52, u' '));
    EXPECT_EQ(entry.ProgrammeTracks[3], -5);
    EXPECT_EQ(entry.ProgrammeTracks[4], 300);
    EXPECT_EQ(entry.ProgrammePositions[4], -1);
    EXPECT_EQ(entry.ProgrammeTracks[5], 0);
    EXPECT_EQ(entry.DiscId, (DiscIdentity { 0x00001404, -1, 0x7FFFFFFF }));
}

// Every byte value must survive in the text fields, even those the code page leaves undefined; the
// fixed seed makes a failing round repeatable.
TEST(CatalogueEntry, AnyRecordDecodesAndEncodesBackToItsBytes)
{
    std::mt19937 random(1817);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 64; ++round) {
        CatalogueRecord record;
        for (auto& b : record)
            b = static_cast<std::uint8_t>(byte(random));
        EXPECT_EQ(EncodeEntry(DecodeEntry(record)), record) << "round " << round;
    }
}

// One row for a text field: the member pointer picks the field to fill, and offset and width give
// its bytes in the record.
struct Cut {
    const char* name;
    std::size_t length;
    std::u16string CatalogueEntry::*field;
    std::size_t offset;
    std::size_t width;
};

TEST(CatalogueEntry, KeepsTheFirstCharactersOfALongValue)
{
    const Cut cuts[] = {
        { "title_45", 45, &CatalogueEntry::Title, 0, 40 },
        { "artist_41", 41, &CatalogueEntry::Artist, 40, 40 },
        { "record_company_35", 35, &CatalogueEntry::RecordCompany, 80, 30 },
        { "category_20", 20, &CatalogueEntry::Category, 110, 15 },
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        std::u16string value;
        std::string expected;
        for (std::size_t i = 0; i < c.length; ++i) {
            value.push_back(static_cast<char16_t>(u'A' + i % 26));
            expected.push_back(static_cast<char>('A' + i % 26));
        }
        CatalogueEntry entry;
        entry.*c.field = value;
        const Bytes bytes = bytesOf(EncodeEntry(entry));
        EXPECT_EQ(std::string(bytes.begin() + c.offset, bytes.begin() + c.offset + c.width),
            expected.substr(0, c.width));
        // The next field starts blank, untouched by the overflow.
        EXPECT_EQ(bytes[c.offset + c.width], ' ');
    }
}

TEST(CatalogueEntry, CutsAfterConvertingSoAWideCharacterTakesOneByte)
{
    CatalogueEntry entry;
    // Seventeen UTF-16 units, since the first character is a surrogate pair, become 16 bytes; the
    // cut at 15 drops the y. Cutting the units first would leave only 13 x's.
    entry.Category = u"\U0001F3B5" + std::u16string(14, u'x') + u"y";
    const Bytes bytes = bytesOf(EncodeEntry(entry));
    EXPECT_EQ(std::string(bytes.begin() + 110, bytes.begin() + 125), "?" + std::string(14, 'x'));
}

TEST(CatalogueEntry, TrackLinesPastTheThirtiethAreNotStored)
{
    std::vector<std::u16string> lines;
    for (int t = 1; t <= 31; ++t)
        lines.push_back(u"line " + std::u16string(1, static_cast<char16_t>(u'0' + t % 10)));
    lines[4].clear();
    CatalogueEntry entry;
    entry.TrackLines[29] = u"old";
    SetTrackLines(entry, lines);
    EXPECT_EQ(entry.TrackLines[0], lines[0]);
    EXPECT_EQ(entry.TrackLines[4], u"");
    EXPECT_EQ(entry.TrackLines[29], lines[29]);

    // A shorter list blanks the lines it does not reach, so no text from an earlier call remains.
    SetTrackLines(entry, std::vector<std::u16string> { u"1   (01:00)" });
    EXPECT_EQ(entry.TrackLines[1], u"");
    EXPECT_EQ(entry.TrackLines[29], u"");
}

TEST(CatalogueEntry, StoresTheFirstThirtyProgrammeEntries)
{
    std::vector<std::u16string> lines;
    for (int m = 1; m <= 31; ++m) {
        // Tracks run from 2 to 12, then start again at 1, so a track number never equals its
        // zero-based position and a mix-up of the two arrays shows.
        const int track = m % 12 + 1;
        std::u16string line;
        for (char c : std::to_string(track))
            line.push_back(static_cast<char16_t>(c));
        line += track >= 10 ? u"  (02:00) Title" : u"   (02:00)";
        lines.push_back(line);
    }
    CatalogueEntry entry;
    SetProgramme(entry, lines);
    for (std::size_t m = 0; m < 30; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(entry.ProgrammeTracks[m], static_cast<int>((m + 1) % 12 + 1));
        EXPECT_EQ(entry.ProgrammePositions[m], static_cast<int>(m));
    }

    // The second call must reset what the first left: position 29 held 29 and now reads 0.
    SetProgramme(entry, std::vector<std::u16string> { u"7   (03:45)" });
    EXPECT_EQ(entry.ProgrammeTracks[0], 7);
    EXPECT_EQ(entry.ProgrammeTracks[1], 0);
    EXPECT_EQ(entry.ProgrammePositions[29], 0);
}

TEST(CatalogueEntryV1, ReadsTitleArtistAndIdentity)
{
    RecordBytes record(302, 'P');
    record.text(0, 40, "Kind of Blue").text(40, 40, "Miles Davis");
    record.int32(290, 0x00002109).int32(294, 0x00110A).int32(298, -2);
    const Bytes& bytes = record.bytes();
    const CatalogueEntryV1 old = DecodeEntryV1(std::span<const std::uint8_t, kRecordSizeV1>(bytes));
    EXPECT_EQ(old.Title, u"Kind of Blue" + std::u16string(28, u' '));
    EXPECT_EQ(old.Artist, u"Miles Davis" + std::u16string(29, u' '));
    EXPECT_EQ(old.DiscId, (DiscIdentity { 0x00002109, 0x00110A, -2 }));

    // None of the 'P' filler may reach the new record: everything but title, artist and identity
    // comes out blank or zero.
    const Bytes converted = bytesOf(EncodeEntry(ConvertedEntry(old)));
    EXPECT_EQ(
        converted, test::CurrentRecord("Kind of Blue", "Miles Davis", 0x00002109, 0x00110A, -2));
}

} // namespace
} // namespace vantrak
