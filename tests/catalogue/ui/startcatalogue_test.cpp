// The catalogue at program start: the format check and conversion of a version-1 catalogue,
// and catalogues damaged in any way, which must neither stop the program nor show garbage.

#include "catalogue/ui/catalogue_window.h"
#include "platform/ui/messageboxes.h"

#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <filesystem>
#include <random>

namespace vantrak::test {
namespace {

// Box texts are compared with this whole string, so its double space counts too.
const QString kConversionMessage
    = "Your catalog from Version 1.0 has been converted to the 2.0 format, BUT, your selected "
      "tracks were not brought over.  You will have to rebuild these yourself.";

using StartCatalogue = CatalogueWindow;

TEST_F(StartCatalogue, AVersion1CatalogueIsConvertedAndItsDiscsRecognised)
{
    // Disc A's record comes second, so the lookup has to get past another disc's entry.
    const Bytes old = Joined({ Version1Record("Old Other", "Someone", IdentityOf(DiscB())),
        Version1Record("Old Title", "Old Artist", IdentityOf(DiscA())) });
    // A version-1 record takes 302 bytes, so two take 604. That is no multiple of 1817, the length
    // of a current record, which is how the old format is told apart. Converted, the two records
    // take 2 * 1817 = 3634 bytes.
    ASSERT_EQ(old.size(), 604u);
    writeFile("CDSAVE.CDP", old);
    s.boxes.answer(kIdOk);

    startProgram(DiscA());
    run(3000);

    ASSERT_EQ(boxTexts(), QStringList { kConversionMessage });
    EXPECT_EQ(s.boxes.shown()[0].style, kMbOk | kMbIconInformation);
    EXPECT_EQ(readFile("CDSAVE.CDH"), old);
    EXPECT_EQ(readFile("CDSAVE.CDP").size(), 3634u);
    // Just the backup and the new catalogue: the conversion leaves no working file behind.
    EXPECT_EQ(fileNames(), (std::vector<std::string> { "CDSAVE.CDH", "CDSAVE.CDP" }));
    EXPECT_EQ(title(), "Old Title");
    EXPECT_EQ(artist(), "by Old Artist");
    // A converted entry has no track lines and no programme.
    EXPECT_TRUE(lines(music->TrackList).isEmpty());
    // With no stored lines the total is zero, although disc A itself has playing time.
    EXPECT_EQ(music->TotalTime->text(), "00:00");
    EXPECT_TRUE(lines(music->Selected).isEmpty());
}

TEST_F(StartCatalogue, ACatalogueThatCannotBeConvertedIsKeptAndTheWindowStarts)
{
    const Bytes old = Version1Record("Old Title", "Old Artist", IdentityOf(DiscA()));
    writeFile("CDSAVE.CDP", old);
    // A directory in the backup's place: the copy cannot take its name.
    std::filesystem::create_directory(directory() / "CDSAVE.CDH");
    // The file inside makes the directory non-empty, so a plain remove cannot clear it out of the
    // way either.
    writeFile("CDSAVE.CDH/keep", { 1 });
    s.boxes.answer(kIdOk);

    startProgram(DiscA());
    run(3000);

    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_TRUE(s.boxes.shown()[0].text.endsWith("Nothing was changed."))
        << s.boxes.shown()[0].text.toStdString();
    EXPECT_EQ(s.boxes.shown()[0].style, kMbOk | kMbIconExclamation);
    // With no backup to be had, the old catalogue must stay byte for byte what it was.
    EXPECT_EQ(readFile("CDSAVE.CDP"), old);
    EXPECT_EQ(fileNames(), (std::vector<std::string> { "CDSAVE.CDH", "CDSAVE.CDP" }));
    EXPECT_TRUE(music->isVisible());
    EXPECT_EQ(music->Status->text(), "PAUSED");
}

TEST_F(StartCatalogue, NoCatalogueStartsAnEmptyOneQuietly)
{
    startProgram(DiscA());
    run(3000);
    EXPECT_TRUE(boxTexts().isEmpty());
    // Zero bytes are a whole number of records, so the empty file does not count as version 1 and
    // no conversion notice appears.
    EXPECT_EQ(readFile("CDSAVE.CDP").size(), 0u);
    EXPECT_EQ(title(), "No CD's Are Catalogued");
}

// The seed is fixed by the caller, so a case that fails does so again with the same bytes on the
// next run.
Bytes randomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    // Draws int and narrows afterwards, because std::uniform_int_distribution is not defined for
    // 8-bit types.
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(generator));
    return bytes;
}

// A record of disc A whose every field is hostile: control characters and NULs in the text,
// track lines without "(", programme entries naming tracks 0, 31 and -5 and positions
// outside the list.
Bytes hostileRecordOfDiscA()
{
    using namespace std::string_view_literals;
    RecordBytes record(1817, ' ');
    // The sv suffix keeps the text after an embedded NUL, where a plain literal would be cut
    // short. The second track line is split in two literals because "\x045" would be read as a
    // single escape, not as byte 4 followed by the digit 5.
    record.text(0, 40, "Bad\0Ti\atle\x1b[2J\x7f\x85\x9b\r\nEnd"sv)
        .text(40, 40, std::string(40, '\0'))
        .text(80, 30, "\x01\x02\x03")
        .text(110, 15, "\t\t\t")
        .text(125, 52, "no parenthesis\there"sv)
        .text(177, 52,
            "2\x01\x02(0\x03:\x04"
            "5)\x90\x9d title"sv)
        .text(229, 52, std::string(52, '\0'))
        .text(281, 52, "-9  (-9:-9) negative"sv);
    // Read in pairs with the positions below. Track 0 names nothing, which leaves five entries and
    // so places 0 to 4. Tracks 31 and -5 go to places 1 and 2, tracks 2 and 1 ask for places 9 and
    // -4, and track 3 goes to place 0.
    const std::int16_t tracks[] = { 0, 31, -5, 2, 1, 3 };
    const std::int16_t positions[] = { 0, 1, 2, 9, -4, 0 };
    for (std::size_t k = 0; k < std::size(tracks); ++k) {
        record.int16(1685 + 2 * k, tracks[k]);
        record.int16(1745 + 2 * k, positions[k]);
    }
    // The record was filled with blanks, and two blanks read as a 16-bit number give 0x2020, or
    // 8224. The unused slots therefore need an explicit 0 to count as empty.
    for (std::size_t k = std::size(tracks); k < 30; ++k) {
        record.int16(1685 + 2 * k, 0);
        record.int16(1745 + 2 * k, 0);
    }
    return record.identity(1805, IdentityOf(DiscA())).bytes();
}

Bytes randomRecordsWithDiscA()
{
    // Three whole records, 5451 bytes, so the file passes as the current format and is read
    // without conversion.
    Bytes bytes = randomBytes(3 * 1817, 7);
    Bytes second(bytes.begin() + 1817, bytes.begin() + 2 * 1817);
    // The middle record keeps its random bytes but gets disc A's identity; without a match the
    // window would not show any of them.
    RecordBytes matched(1817, ' ');
    for (std::size_t i = 0; i < 1817; ++i)
        matched.text(i, 1, std::string(1, static_cast<char>(second[i])));
    const Bytes withId = matched.identity(1805, IdentityOf(DiscA())).bytes();
    std::copy(withId.begin(), withId.end(), bytes.begin() + 1817);
    return bytes;
}

TEST_F(StartCatalogue, ADamagedCatalogueNeitherStopsTheProgramNorShowsGarbage)
{
    // The converted cases have lengths that leave a remainder when divided by 1817: 1817 + 900 =
    // 2717 leaves 900, 302 + 100 = 402 leaves 402, and 5000 leaves 1366.
    const struct {
        const char* name;
        Bytes catalogue;
        bool converted; // a length that is no whole number of records reads as version 1
    } cases[] = {
        { "hostile_fields", hostileRecordOfDiscA(), false },
        { "random_records", randomRecordsWithDiscA(), false },
        { "truncated_record", Joined({ hostileRecordOfDiscA(), randomBytes(900, 3) }), true },
        { "version1_with_partial_record",
            Joined({ Version1Record("Old\x01\x02Title\x7f", "\x85\x00", IdentityOf(DiscA())),
                randomBytes(100, 5) }),
            true },
        { "random_bytes_of_no_size", randomBytes(5000, 11), true },
    };
    // Minutes may run to three digits or more, as damaged track times can add up to a large total.
    const QRegularExpression clock("^\\d{2,}:\\d{2}$");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the case from an empty directory, so that a backup left by the case before cannot
        // pass for this one's.
        for (const auto& file : std::filesystem::directory_iterator(directory()))
            std::filesystem::remove_all(file.path());
        writeFile("CDSAVE.CDP", c.catalogue);
        if (c.converted)
            s.boxes.answer(kIdOk);

        startProgram(DiscA());
        run(5000);

        EXPECT_EQ(boxTexts(), c.converted ? QStringList { kConversionMessage } : QStringList {});
        if (c.converted) {
            EXPECT_EQ(readFile("CDSAVE.CDH"), c.catalogue);
            EXPECT_EQ(readFile("CDSAVE.CDP").size() % 1817, 0u);
        } else {
            EXPECT_EQ(readFile("CDSAVE.CDP"), c.catalogue) << "a file only read was written";
        }
        for (const QLabel* readout :
            { music->TitleName, music->ArtistName, music->SongTitle, music->TotalTime,
                music->Status, music->ReadOut, music->CurrentTrack, music->Counter }) {
            EXPECT_TRUE(Printable(readout->text()))
                << readout->objectName().toStdString() << ": " << readout->text().toStdString();
        }
        for (const QListWidget* list : { music->TrackList, music->Selected }) {
            for (const QString& line : lines(list))
                EXPECT_TRUE(Printable(line)) << list->objectName().toStdString();
        }
        EXPECT_TRUE(clock.match(music->TotalTime->text()).hasMatch())
            << music->TotalTime->text().toStdString();
        EXPECT_EQ(music->Status->text(), "PAUSED");
        // The window goes before the next round replaces the catalogue under it, and the boxes are
        // cleared so that boxTexts() holds one case's notices.
        music.reset();
        s.boxes.clear();
    }
}

TEST_F(StartCatalogue, AHostileEntryStillShowsWhatItCanRead)
{
    writeFile("CDSAVE.CDP", hostileRecordOfDiscA());
    startProgram(DiscA());
    run(3000);

    // The NUL and the control character inside the stored title come out as blanks, and the text
    // after them is kept.
    EXPECT_TRUE(title().startsWith("Bad Ti tle")) << title().toStdString();
    // Five programme entries name a track, so the list has five places. Two positions lie
    // outside it and fill nothing; 31 and -5 have no stored line and come back empty; track 3's
    // line of NULs comes back as blanks.
    EXPECT_EQ(lines(music->Selected), (QStringList { QString(52, u' '), "", "", " ", " " }));
    // The record writes to four track-line fields, one of them with nothing but NULs; three lines
    // reach the list.
    EXPECT_EQ(lines(music->TrackList).size(), 3);
}

} // namespace
} // namespace vantrak::test
