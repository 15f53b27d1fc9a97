// Recognising the disc in the drive and bringing its entry into the window: title lines,
// track list, length table and the saved programme.

#include "catalogue/ui/catalogue_window.h"
#include "platform/ui/colors.h"
#include "player/ui/soundbar.h"
#include "programming/tracklines.h"

#include <QLabel>
#include <QListWidget>
#include <filesystem>

namespace vantrak::test {
namespace {

// Both a recognised title and the text for an empty catalogue are expected in this colour.
constexpr std::uint32_t kYellowTitle = 0x00FFFF;

// The stored line of a track as Selected holds it: the whole 52-character field.
QString storedLine(int track, const Tracks& tracks, const std::u16string& title = {})
{
    // Tracks count from 1 and the list from 0. Track 2 of disc A gives 4 * 60 + 5 = 245 seconds.
    const auto& t = tracks[static_cast<std::size_t>(track - 1)];
    const std::u16string line = MakeTrackLine(track, t.minutes * 60L + t.seconds);
    return QString::fromStdU16String(title.empty() ? line : TitledTrackLine(line, title))
        .leftJustified(kTrackLineWidth);
}

const std::vector<std::u16string> kTitlesA { u"Alpha", u"Bravo", u"Charlie", u"Delta", u"Echo" };

const QStringList kDeviceLinesA { "1   (03:45)", "2   (04:05)", "3   (02:30)", "4   (05:00)",
    "5   (01:10)" };
// In TrackList the stored lines appear without their trailing blanks, unlike those in Selected.
const QStringList kStoredLinesA { "1   (03:45) Alpha", "2   (04:05) Bravo", "3   (02:30) Charlie",
    "4   (05:00) Delta", "5   (01:10) Echo" };

using Identification = CatalogueWindow;

TEST_F(Identification, AnEmptyCatalogueListsTheTracksFromTheDrive)
{
    // The disc may be in the drive when the window loads or come in later.
    for (const bool atStart : { true, false }) {
        SCOPED_TRACE(atStart ? "at start" : "inserted");
        if (atStart)
            startWithDisc(DiscA());
        else
            startEmpty();
        if (!atStart)
            insertDisc(DiscA());
        // Both ways must end in the same state, so the checks below are shared.
        run(3000);

        EXPECT_EQ(title(), "No CD's Are Catalogued");
        EXPECT_EQ(titleColor(), kYellowTitle);
        EXPECT_EQ(artist().trimmed(), "");
        EXPECT_EQ(lines(music->TrackList), kDeviceLinesA);
        // Track 1 is 3 * 60 + 45 = 225 seconds; the five together make 990, shown as 16:30.
        EXPECT_EQ(music->disc().TrackSeconds, (std::vector<long> { 225, 245, 150, 300, 70 }));
        EXPECT_EQ(music->disc().DiscTotalSeconds, 990);
        EXPECT_EQ(music->TotalTime->text(), "16:30");
        EXPECT_TRUE(lines(music->Selected).isEmpty());
        EXPECT_TRUE(boxTexts().isEmpty());
        // Counting the entries made the catalogue, empty.
        EXPECT_EQ(std::filesystem::file_size(cataloguePath()), 0u);
        // The window goes first, then the file, so the second pass starts without a catalogue and
        // without a window that could create it again.
        music.reset();
        std::filesystem::remove(cataloguePath());
    }
}

// Disc A's two entries stand behind one of another disc, so the search has to pass an entry that
// does not match and then stop at the first that does. The title "Wrong" would show in track 1 if
// the later entry won.
TEST_F(Identification, TheFirstOfTwoEntriesWithTheSameIdentityWins)
{
    writeCatalogue({ EntryFor(u"Other disc", u"Someone", DiscB()),
        EntryFor(u"First", u"Artist One", DiscA(), kTitlesA),
        EntryFor(u"Second", u"Artist Two", DiscA(), { u"Wrong" }) });
    startWithDisc(DiscA());
    run(3000);

    EXPECT_EQ(title(), "First");
    EXPECT_EQ(titleColor(), kYellowTitle);
    EXPECT_EQ(artist(), "by Artist One");
    EXPECT_EQ(music->disc().DiscTitle, "First");
    EXPECT_EQ(music->disc().DiscArtist, "Artist One");
    // The stored title may be followed by padding, so only the five characters of "First" are
    // compared.
    EXPECT_EQ(music->disc().CurrentEntry.Title.substr(0, 5), u"First");
    EXPECT_EQ(lines(music->TrackList), kStoredLinesA);
    EXPECT_EQ(music->TotalTime->text(), "16:30");
}

// Each number in a programme picks the stored line of that track, in play order and with repeats.
// A number without a line still takes a row, so rows and programme positions stay in step.
TEST_F(Identification, TheSavedProgrammeComesBackInPlayOrder)
{
    const struct {
        const char* name;
        std::vector<int> programme;
        QStringList selected;
    } cases[] = {
        { "none", {}, {} },
        { "five_two_five", { 5, 2, 5 },
            { storedLine(5, DiscA(), u"Echo"), storedLine(2, DiscA(), u"Bravo"),
                storedLine(5, DiscA(), u"Echo") } },
        // Only tracks 1 to 30 have a stored line.
        { "track_31_is_an_empty_line", { 1, 31, 2 },
            { storedLine(1, DiscA(), u"Alpha"), "", storedLine(2, DiscA(), u"Bravo") } },
        // A disc of five tracks has blank stored lines past track 5.
        { "track_without_a_line", { 7 }, { QString(kTrackLineWidth, u' ') } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeCatalogue({ EntryFor(u"Disc A", u"Band", DiscA(), kTitlesA, c.programme) });
        startWithDisc(DiscA());
        run(3000);
        EXPECT_EQ(lines(music->Selected), c.selected);
        // The programme does not affect the track list; even track 31 or 7 adds no line to it.
        EXPECT_EQ(lines(music->TrackList), kStoredLinesA);
        music.reset();
    }
}

// The first disc leaves its own four lines and title texts in the window. Once it is ejected and
// the second disc is in, none of these may be left.
TEST_F(Identification, ACataloguedDiscAfterAnUncataloguedOneShowsItsEntry)
{
    writeCatalogue({ EntryFor(u"Disc A", u"Band", DiscA(), kTitlesA, { 3, 1 }) });
    startWithDisc(DiscUnknown());
    run(3000);
    EXPECT_EQ(title(), "Not Catalogued Yet!");
    EXPECT_EQ(lines(music->TrackList),
        (QStringList { "1   (01:11)", "2   (02:22)", "3   (03:33)", "4   (04:44)" }));
    EXPECT_TRUE(lines(music->Selected).isEmpty());
    EXPECT_TRUE(music->disc().DiscRecordCompany.isEmpty());

    music->Sound->press(SoundBar::Button::Eject);
    run(3000);
    EXPECT_EQ(music->Status->text(), "INSERT CD");
    EXPECT_EQ(title(), "");

    insertDisc(DiscA());
    EXPECT_EQ(title(), "Disc A");
    EXPECT_EQ(titleColor(), kYellowTitle);
    EXPECT_EQ(artist(), "by Band");
    EXPECT_EQ(lines(music->TrackList), kStoredLinesA);
    EXPECT_EQ(lines(music->Selected),
        (QStringList { storedLine(3, DiscA(), u"Charlie"), storedLine(1, DiscA(), u"Alpha") }));
    EXPECT_EQ(music->TotalTime->text(), "16:30");
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(Identification, ADiscChangedBehindTheWindowsBackKeepsOnlyItsOwnProgramme)
{
    // The tray is opened by the drive itself, so the window's Eject does not empty the lists:
    // the disc change alone decides what Selected holds.
    const struct {
        const char* name;
        const Tracks& second;
        QStringList selected;
    } cases[] = {
        { "uncatalogued_empties_it", DiscUnknown(), {} },
        { "catalogued_brings_its_own", DiscB(), { storedLine(2, DiscB()) } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both discs are catalogued in both cases; only the second disc decides whether an entry
        // is found.
        writeCatalogue({ EntryFor(u"Disc A", u"Band", DiscA(), kTitlesA, { 5, 2, 5 }),
            EntryFor(u"Disc B", u"Other Band", DiscB(), {}, { 2 }) });
        startWithDisc(DiscA());
        run(3000);
        // Three lines must be there beforehand, or an empty Selected at the end would prove
        // nothing.
        ASSERT_EQ(lines(music->Selected).size(), 3);

        drive->eject();
        run(3000);
        EXPECT_EQ(music->Status->text(), "INSERT CD");
        EXPECT_TRUE(lines(music->TrackList).isEmpty());
        EXPECT_EQ(lines(music->Selected).size(), 3) << "emptied before the next disc came";

        insertDisc(c.second);
        // The three lines of disc A must be gone in both cases, replaced by disc B's single line
        // or by nothing.
        EXPECT_EQ(lines(music->Selected), c.selected);
        music.reset();
    }
}

// The disc stays in the drive and only the catalogue changes. The window has to look an unknown
// disc up again on its own, without an eject.
TEST_F(Identification, ADiscCataloguedMeanwhileIsRecognisedOnTheNextTick)
{
    writeCatalogue({ EntryFor(u"Disc A", u"Band", DiscA()) });
    startWithDisc(DiscUnknown());
    run(3000);
    ASSERT_EQ(title(), "Not Catalogued Yet!");
    EXPECT_EQ(artist(), "Artist Unknown");

    // What a save in the catalogue editor leaves behind.
    writeCatalogue({ EntryFor(u"Disc A", u"Band", DiscA()),
        EntryFor(u"Now Known", u"New Artist", DiscUnknown(), {}, { 4 }) });
    // The lookup works on the loaded index, not on the file, so the rewritten file alone would
    // change nothing.
    music->discCatalogue().LoadCatalogueIndex();
    run(1000);

    EXPECT_EQ(title(), "Now Known");
    EXPECT_EQ(titleColor(), kYellowTitle);
    EXPECT_EQ(artist(), "by New Artist");
    EXPECT_EQ(lines(music->Selected), (QStringList { storedLine(4, DiscUnknown()) }));
}

TEST_F(Identification, AFailedIdentificationTouchesNoFile)
{
    writeCatalogue({ EntryFor(u"Disc A", u"Band", DiscA()) });
    startWithDisc(DiscUnknown());
    run(1000);
    ASSERT_EQ(title(), "Not Catalogued Yet!");

    // Every tick of a halted unknown disc looks it up again; none may open the catalogue,
    // which would create it anew.
    std::filesystem::remove(cataloguePath());
    run(20000);
    EXPECT_EQ(title(), "Not Catalogued Yet!");
    // The whole directory is checked, so no other file may appear either.
    EXPECT_TRUE(fileNames().empty());
}

} // namespace
} // namespace vantrak::test
