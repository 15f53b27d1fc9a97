/*
 * Checks how track lines and the track table are built, then plays whole disc changes on a
 * simulated drive. Lines come from device readings or from a stored entry, and the table adds up
 * the lengths those lines show. The DiscChanges fixture keeps the state that survives from one
 * disc to the next, and its insert loads, identifies and changes in that order. A test that
 * expects a stored entry must fill index before it calls insert.
 */
#include "catalogue/catalogue_fixtures.h"
#include "catalogue/discchange.h"
#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/simulateddrive.h"
#include "platform/trimmed.h"
#include "programming/tracklines.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::Entry;
using test::TempFolder;
using test::WriteCatalogue;

using Texts = std::vector<std::u16string>;

// Packs minutes into the low byte, seconds into the next and frames above them, so msf(3, 45, 74)
// is 3 + 45 * 256 + 74 * 65536. Nothing is masked, so each part must fit its byte.
constexpr std::int32_t msf(int minutes, int seconds, int frames)
{
    return minutes | (seconds << 8) | (frames << 16);
}

TEST(TrackLinesFromDevice, ListsEveryTrackReadWithTheTrayClosed)
{
    // The third reading is missing and gives no line, yet the next line is still numbered 4, after
    // its place in the list. A zero length does give a line. Frames are dropped, not rounded: 3:45
    // and 74 frames shows as 03:45.
    const TrackLengthReadings readings = { msf(3, 45, 74), msf(0, 0, 0), std::nullopt, msf(4, 5, 1),
        msf(80, 59, 0), msf(1, 0, 0), msf(1, 0, 0), msf(1, 0, 0), msf(4, 5, 0), msf(10, 30, 12) };
    EXPECT_EQ(TrackLinesFromDevice(readings),
        (Texts { u"1   (03:45)", u"2   (00:00)", u"4   (04:05)", u"5   (80:59)", u"6   (01:00)",
            u"7   (01:00)", u"8   (01:00)", u"9   (04:05)", u"10  (10:30)" }));
}

TEST(TrackLinesFromEntry, TakesTheStoredLinesThatAreNotBlankTrimmed)
{
    CatalogueEntry entry;
    entry.TrackLines[0] = u"1   (03:45) Intro";
    entry.TrackLines[1] = u"   ";
    entry.TrackLines[2] = u"  3   (01:00)  ";
    entry.TrackLines[29] = u"30  (02:00) Coda";
    EXPECT_EQ(TrackLinesFromEntry(DecodeEntry(EncodeEntry(entry))),
        (Texts { u"1   (03:45) Intro", u"3   (01:00)", u"30  (02:00) Coda" }));
}

TEST(TrackLinesFromEntry, KeepsAFortyCharacterTitleWhole)
{
    const std::u16string title = u"Forty characters of title, last one is Z";
    ASSERT_EQ(title.size(), 40u);
    CatalogueEntry entry;
    // The prefix "1   (03:45) " takes 12 characters, so with the title the line is 52 long. A
    // stored line any shorter would lose the final Z.
    entry.TrackLines[0] = TitledTrackLine(MakeTrackLine(1, 225), title);
    const TrackLines lines = TrackLinesFromEntry(DecodeEntry(EncodeEntry(entry)));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], u"1   (03:45) " + title);
}

TEST(BuildTrackTable, AddsUpTheLengthsAsTheLinesShowThem)
{
    // Lengths are read back from the text at the first parenthesis, so "(Live)" does not disturb
    // 00:59. Without a parenthesis, reading starts at the first character: "03:45 odd" gives 3 *
    // 60 + 45 = 225. Totals have no hours part, so 5400 seconds is 90:00.
    const struct {
        const char* name;
        Texts lines;
        std::vector<long> seconds;
        const char16_t* total;
    } cases[] = {
        { "empty", {}, {}, u"00:00" },
        { "untitled", { u"1   (03:45)", u"10  (10:30)" }, { 225, 630 }, u"14:15" },
        { "titled_with_parenthesis_in_title", { u"2   (00:59) Song (Live)" }, { 59 }, u"00:59" },
        { "no_parenthesis_reads_from_column_1", { u"03:45 odd" }, { 225 }, u"03:45" },
        { "over_an_hour", { u"1   (50:00)", u"2   (40:00)" }, { 3000, 2400 }, u"90:00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TrackTable table = BuildTrackTable(c.lines);
        EXPECT_EQ(table.TrackList, c.lines);
        EXPECT_EQ(table.TrackSeconds, c.seconds);
        EXPECT_EQ(table.TotalTime, c.total);
        long sum = 0;
        for (const auto s : c.seconds)
            sum += s;
        EXPECT_EQ(table.DiscTotalSeconds, sum);
    }
}

// The parts of the main window a disc change touches, driven as the window drives them on the
// simulated drive: the poll sees a new disc, reads its identity, sets ShowOnIdentify and
// identifies it; then the track count changes.
class DiscChanges : public testing::Test {
protected:
    DiscChanges()
    {
        // The device takes ownership of the drive, so the plain pointer is fetched before the move
        // and is good only while device lives. The clock is declared ahead of device and so is
        // destroyed after it.
        auto owned = std::make_unique<SimulatedDrive>(clock);
        drive = owned.get();
        device = std::make_unique<CdDevice>(std::move(owned));
        device->Command(DeviceCommand::Open);
    }

    // Copies a result into the window state. Title and artist of the disc are replaced each time,
    // but an optional field without a value leaves the previous one standing. Once an entry has
    // been shown, both flags drop.
    void apply(const IdentifyResult& result)
    {
        DiscTitle = result.DiscTitle;
        DiscArtist = result.DiscArtist;
        if (result.TitleName)
            TitleName = *result.TitleName;
        if (result.ArtistName)
            ArtistName = *result.ArtistName;
        if (result.shown)
            ShowOnIdentify = ClearProgrammeOnChange = false;
        if (result.Selected)
            Selected = *result.Selected;
    }

    void insert(const std::vector<SimulatedTrack>& disc)
    {
        drive->eject();
        drive->insert(simulatedDisc(disc));
        // The clock has to be moved past the load time before the drive reports a stopped disc. A
        // failed assertion here leaves insert, not the test that called it.
        clock.advance(kSimulatedLoadMs + 250);
        ASSERT_EQ(device->Mode(), kModeStopped);

        CurrentDiscId = ReadDiscIdentity(*device);
        ShowOnIdentify = true;
        // Applied before DiscChanged is called, because that call takes both flags as apply left
        // them: a disc shown here reaches it with ShowOnIdentify and ClearProgrammeOnChange false.
        apply(IdentifyDisc(index, CurrentDiscId, dir.path(), ShowOnIdentify));
        const DiscChangeResult change = DiscChanged(
            { index, CurrentDiscId, dir.path(), ShowOnIdentify, ClearProgrammeOnChange, [this] {
                 ++deviceReads;
                 return ReadTrackLengths(*device);
             } });
        apply(change.identified);
        tracks = change.tracks;
        // Follows apply so that the change has the last word over what its own identification put
        // into Selected and the flags.
        if (change.Selected)
            Selected = *change.Selected;
        ShowOnIdentify = change.ShowOnIdentify;
        ClearProgrammeOnChange = change.ClearProgrammeOnChange;
    }

    TempFolder dir;
    ManualClock clock;
    SimulatedDrive* drive = nullptr;
    std::unique_ptr<CdDevice> device;
    CatalogueIndex index;
    int deviceReads = 0;

    DiscIdentity CurrentDiscId {};
    bool ShowOnIdentify = false;
    bool ClearProgrammeOnChange = false;
    std::u16string DiscTitle, DiscArtist, TitleName, ArtistName;
    Texts Selected;
    TrackTable tracks;
};

const std::vector<SimulatedTrack> kKnownDisc { { 5, 1, 0 }, { 2, 2, 0 }, { 3, 3, 0 } };
const DiscIdentity kKnownId { msf(5, 1, 0), msf(2, 2, 0), msf(3, 3, 0) };
const std::vector<SimulatedTrack> kUnknownDisc { { 1, 1, 1 }, { 1, 1, 2 }, { 1, 1, 3 },
    { 0, 30, 0 } };

CatalogueEntry knownEntry()
{
    CatalogueEntry entry = Entry(u"Known", u"Band", kKnownId);
    entry.TrackLines[0] = u"1   (05:01) Opener";
    entry.TrackLines[1] = u"2   (02:02)";
    entry.TrackLines[2] = u"3   (03:03) Closer";
    entry.ProgrammeTracks = { 3, 1 };
    entry.ProgrammePositions = { 0, 1 };
    return entry;
}

TEST_F(DiscChanges, WithAnEmptyCatalogueTheDeviceListsTheTracks)
{
    insert(kUnknownDisc);
    EXPECT_EQ(DiscTitle, u"No CD's Are Catalogued");
    EXPECT_EQ(ArtistName, u" ");
    EXPECT_EQ(tracks.TrackList,
        (Texts { u"1   (01:01)", u"2   (01:01)", u"3   (01:01)", u"4   (00:30)" }));
    // Three times 61 seconds plus 30 is 213, or 03:33; the frames do not count.
    EXPECT_EQ(tracks.TotalTime, u"03:33");
    EXPECT_TRUE(ShowOnIdentify);
}

TEST_F(DiscChanges, TheProgrammeFollowsTheDiscInTheDrive)
{
    WriteCatalogue(dir.path(), { Entry(u"Other", u"", { 7, 7, 7 }), knownEntry() });
    index = LoadCatalogueIndex(dir.path());

    insert(kUnknownDisc);
    EXPECT_EQ(DiscTitle, u"Not Catalogued Yet!");
    EXPECT_EQ(DiscArtist, u"Artist Unknown");
    EXPECT_EQ(tracks.TrackList.size(), 4u);
    EXPECT_EQ(deviceReads, 1);
    Selected = { u"2   (01:01)" }; // the user programmes the unknown disc

    insert(kKnownDisc);
    EXPECT_EQ(CurrentDiscId, kKnownId);
    EXPECT_EQ(TitleName, u"Known");
    EXPECT_EQ(ArtistName, u"by Band");
    EXPECT_EQ(
        tracks.TrackList, (Texts { u"1   (05:01) Opener", u"2   (02:02)", u"3   (03:03) Closer" }));
    EXPECT_EQ(tracks.TrackSeconds, (std::vector<long> { 301, 122, 183 }));
    EXPECT_EQ(tracks.TotalTime, u"10:06");
    ASSERT_EQ(Selected.size(), 2u);
    EXPECT_EQ(Trimmed(Selected[0]), u"3   (03:03) Closer");
    EXPECT_EQ(Trimmed(Selected[1]), u"1   (05:01) Opener");
    EXPECT_EQ(deviceReads, 1);
    EXPECT_FALSE(ShowOnIdentify);

    insert(kUnknownDisc);
    EXPECT_EQ(DiscTitle, u"Not Catalogued Yet!");
    EXPECT_EQ(Selected, Texts {});

    insert(kKnownDisc);
    EXPECT_EQ(Selected.size(), 2u);
}

TEST_F(DiscChanges, ACataloguedDiscOfManyTracksListsItsThirtyStoredLines)
{
    std::vector<SimulatedTrack> disc;
    // Lengths run from 1:01 to 1:35, and the first three make up the identity given to the entry
    // below. Its thirtieth line holds 60 + 30 = 90 seconds, or 01:30; tracks 31 to 35 are not
    // listed.
    for (int t = 1; t <= 35; ++t)
        disc.emplace_back(1, t);
    CatalogueEntry entry = Entry(u"Long", u"", { msf(1, 1, 0), msf(1, 2, 0), msf(1, 3, 0) });
    for (int t = 1; t <= 30; ++t)
        entry.TrackLines[t - 1] = MakeTrackLine(t, 60 + t);
    WriteCatalogue(dir.path(), { entry });
    index = LoadCatalogueIndex(dir.path());
    insert(disc);
    EXPECT_EQ(DiscTitle, u"Long");
    ASSERT_EQ(tracks.TrackList.size(), 30u);
    EXPECT_EQ(tracks.TrackList[29], u"30  (01:30)");
    EXPECT_EQ(deviceReads, 0);
}

TEST_F(DiscChanges, AConvertedEntryHasNoTracksAndNoProgramme)
{
    WriteCatalogue(dir.path(), { Entry(u"From version 1", u"Old", kKnownId) });
    index = LoadCatalogueIndex(dir.path());
    Selected = { u"leftover" };
    ClearProgrammeOnChange = true;
    insert(kKnownDisc);
    EXPECT_EQ(DiscTitle, u"From version 1");
    // An entry without stored lines is still a match, so the list stays empty instead of being
    // filled from the device.
    EXPECT_EQ(tracks.TrackList, Texts {});
    EXPECT_EQ(tracks.TrackSeconds, std::vector<long> {});
    EXPECT_EQ(tracks.TotalTime, u"00:00");
    EXPECT_EQ(Selected, Texts {});
}

} // namespace
} // namespace vantrak
