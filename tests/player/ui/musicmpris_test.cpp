// The player as the desktop media interface sees it, on the real window over the simulated
// drive with the manual clock.

#include "catalogue/catalogueentry.h"
#include "platform/ui/drawingsurface.h"
#include "player/ui/musicfixture.h"
#include "player/ui/musicmpris.h"
#include "programming/tracklines.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <fstream>

namespace vantrak {
namespace {

// Adds the media interface host to the window fixture and records what it announces. A test starts
// the window first and then calls attach(), because the host is built on the window's view; until
// then host is null.
class MusicMprisTest : public MusicTest {
public:
    void TearDown() override
    {
        // The host works on the window's view, so it goes while the window still stands.
        host.reset();
        // One test writes this catalogue file into the working directory, and a leftover could
        // title the discs of later tests. Where there is no file the call fails without effect.
        std::remove("CDSAVE.CDP");
    }

    // The window and its host; the host counts what it announces.
    void attach()
    {
        // The window ticks once before the host sees it. The callbacks are set after the host is
        // built, so the counts leave out anything that happens during construction.
        tick();
        host = std::make_unique<MusicMpris>(music->mprisView());
        host->stateChanged = [this] { ++changes; };
        host->seeked = [this](std::int64_t us) { seeks.push_back(us); };
    }

    // Rounds to the nearest second: 90'499'999 gives 90 and 90'500'000 gives 91. It suits
    // positions from zero up, because the division cuts towards zero.
    std::int64_t seconds(std::int64_t us) const { return (us + 500'000) / 1'000'000; }
    QString status() const { return text(music->Status); }

    std::unique_ptr<MusicMpris> host;
    int changes = 0;
    std::vector<std::int64_t> seeks;
};

TEST_F(MusicMprisTest, PlaybackStatusFollowsWhatTheWindowShows)
{
    startWithDisc();
    attach();
    struct Step {
        const char* name;
        std::function<void()> act;
        // The start of the expected Status text, or null where the step leaves the text unchecked.
        const char* readout;
        MprisStatus status;
    };
    // The steps run in this order on one window, each from the state the last one left, so they
    // can't be reordered freely. Stop gives Paused and not Stopped because the window reads PAUSED
    // while a disc is in; Stopped comes once the disc is out.
    const Step steps[] = {
        { "loaded", [] {}, "PAUSED", MprisStatus::Paused },
        { "play", [this] { host->play(); }, "PLAYING", MprisStatus::Playing },
        { "pause", [this] { host->pause(); }, "PAUSED", MprisStatus::Paused },
        { "play_again", [this] { host->play(); }, "PLAYING", MprisStatus::Playing },
        { "stop", [this] { host->stop(); }, "PAUSED", MprisStatus::Paused },
        { "standby",
            [this] {
                // The answer has to be waiting before the click, as the question comes up inside
                // it.
                s.boxes.answer(kIdYes);
                music->standby().StandbyLight_Click();
            },
            nullptr, MprisStatus::Paused },
        { "standby_off", [this] { music->standby().StandbyLight_Click(); }, "PAUSED",
            MprisStatus::Paused },
        { "eject", [this] { press(SoundBar::Button::Eject); }, "INSERT CD", MprisStatus::Stopped },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        poll();
        poll();
        if (step.readout) {
            EXPECT_TRUE(status().startsWith(QLatin1String(step.readout))) << status().toStdString();
        }
        EXPECT_EQ(host->state().status, step.status);
    }
    // The last step ejected the disc, and track number 0 stands for no track.
    EXPECT_EQ(host->state().track.number, 0);
    EXPECT_FALSE(host->state().canPlay);
    EXPECT_FALSE(host->state().canSeek);
}

TEST_F(MusicMprisTest, StandbyLeavesNothingToControl)
{
    startWithDisc();
    attach();
    host->play();
    poll();
    s.boxes.answer(kIdYes);
    music->standby().StandbyLight_Click();
    tick(1000);
    // This local hides the fixture's s for the rest of the test, so the clock and the message
    // boxes can't be reached by that name below.
    const MprisState s = host->state();
    EXPECT_EQ(s.status, MprisStatus::Paused);
    EXPECT_FALSE(s.canPlay || s.canPause || s.canGoNext || s.canGoPrevious || s.canSeek);
    // Throws away the commands recorded so far, so the check at the end sees those of the three
    // calls alone.
    takeCommands();
    host->play();
    host->next();
    host->locate(30'000'000);
    EXPECT_TRUE(takeCommands().empty());
}

TEST_F(MusicMprisTest, TitlesComeFromTheCatalogueThenCdTextThenTheTrackNumber)
{
    DiscContents disc = simulatedDisc(
        { { 3, 20 }, { 4, 5, 0, true, "Cd Two" }, { 5, 10 }, { 2, 48, 0, true, "Cd Four" } },
        "Cd Album", "Cd Band");
    // Index 1 is track 2. Its own performer must lose to the artist in the catalogue, so the case
    // for track 2 expects Kept Band.
    disc.tracks[1].performer = "Guest";
    // The catalogue titles track 1 and names the disc; CD-Text fills in what it leaves out.
    {
        // A second device on the same disc contents, opened just to read the identity that ties
        // the entry to this disc. The file must be complete before the window starts with the
        // disc.
        CdDevice probe(std::make_unique<SimulatedDrive>(s.clock, disc));
        probe.Command(DeviceCommand::Open);
        CatalogueEntry entry;
        entry.Title = u"Kept Album";
        entry.Artist = u"Kept Band";
        entry.TrackLines[0] = TitledTrackLine(MakeTrackLine(1, 200), u"Kept One");
        // These lines carry no title, which leaves room for CD-Text. Track 3 gets 245 s here
        // although the disc has 5:10; the 310 s expected below show that the length comes from the
        // disc.
        for (int track = 2; track <= 4; ++track)
            entry.TrackLines[track - 1] = MakeTrackLine(track, 245);
        entry.DiscId = ReadDiscIdentity(probe);
        const CatalogueRecord record = EncodeEntry(entry);
        std::ofstream("CDSAVE.CDP", std::ios::binary)
            .write(reinterpret_cast<const char*>(record.data()), record.size());
    }
    startWithDisc(disc);
    attach();
    poll();
    // Proves that the window found the entry; without it the titles below could not be judged.
    ASSERT_EQ(text(music->TitleName), QStringLiteral("Kept Album"));
    struct Case {
        int track;
        const char* title;
        const char* album;
        const char* artist;
        std::int64_t lengthUs;
    };
    // The loop moves on with one next() per case, so the tracks must follow each other from 1.
    const Case cases[] = {
        { 1, "Kept One", "Kept Album", "Kept Band", 200'000'000 },
        { 2, "Cd Two", "Kept Album", "Kept Band", 245'000'000 },
        { 3, "Track 3", "Kept Album", "Kept Band", 310'000'000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        if (c.track > 1)
            host->next();
        poll();
        const MprisTrack& t = host->state().track;
        EXPECT_EQ(text(music->CurrentTrack), QString::number(c.track));
        EXPECT_EQ(t.number, c.track);
        EXPECT_EQ(t.title, QLatin1String(c.title));
        EXPECT_EQ(t.album, QLatin1String(c.album));
        EXPECT_EQ(t.artist, QLatin1String(c.artist));
        EXPECT_EQ(t.lengthUs, c.lengthUs);
        // MPRIS track ids are D-Bus object paths, hence the leading slash.
        EXPECT_TRUE(t.id.startsWith(QLatin1String("/org/vantrak/"))) << t.id.toStdString();
    }
}

TEST_F(MusicMprisTest, AnUncataloguedDiscTakesAlbumAndArtistFromCdTextOrHasNone)
{
    // Track 2 has neither title nor performer and the disc names no performer, so its title falls
    // back to the number and its artist stays empty.
    DiscContents disc = simulatedDisc({ { 3, 20, 0, true, "Opening" }, { 4, 5 } }, "Cd Album");
    disc.tracks[0].performer = "Soloist";
    startWithDisc(disc);
    attach();
    poll();
    EXPECT_EQ(host->state().track.title, QStringLiteral("Opening"));
    EXPECT_EQ(host->state().track.album, QStringLiteral("Cd Album"));
    EXPECT_EQ(host->state().track.artist, QStringLiteral("Soloist"));
    host->next();
    poll();
    EXPECT_EQ(host->state().track.title, QStringLiteral("Track 2"));
    EXPECT_EQ(host->state().track.artist, QString()); // no performer anywhere: none
    const QVariantMap metadata = MetadataOf(host->state().track);
    // An artist that isn't known is left out of the map and not sent as an empty entry.
    EXPECT_FALSE(metadata.contains(QStringLiteral("xesam:artist")));
    EXPECT_TRUE(metadata.contains(QStringLiteral("xesam:album")));
}

TEST_F(MusicMprisTest, TheSameDiscBackInTheDriveHasItsTrackAgain)
{
    startWithDisc();
    attach();
    poll();
    ASSERT_EQ(host->state().track.title, QStringLiteral("Track 1"));
    press(SoundBar::Button::Eject);
    poll();
    poll();
    EXPECT_EQ(host->state().track.number, 0);
    // The same contents go back in, so the host must report the track afresh although nothing
    // differs from before the eject.
    drive->insert(eightTracks());
    for (int i = 0; i < 4; ++i)
        poll(1000);
    EXPECT_EQ(host->state().track.number, 1);
    EXPECT_EQ(host->state().track.title, QStringLiteral("Track 1"));
    // Track 1 is 3:20 and 50 frames: 200 s plus 50/75 s, with the fraction of a microsecond cut
    // off.
    EXPECT_EQ(host->state().track.lengthUs, 200'666'666);
}

TEST_F(MusicMprisTest, PlayingOnInsideATrackAnnouncesNothing)
{
    startWithDisc();
    attach();
    host->play();
    poll();
    poll();
    // Taken after two polls, so the change caused by play() itself is already counted.
    const int before = changes;
    const long writes = music->writeCount();
    // Thirty seconds of play in track 1 (3:20): the counter moves, nothing a client sees does.
    for (int i = 0; i < 40; ++i)
        poll();
    // Shows that the readouts did move, so the silence of the host is not due to a window standing
    // still.
    EXPECT_GT(music->writeCount(), writes);
    EXPECT_EQ(changes, before);
    EXPECT_TRUE(seeks.empty());
    // Forty polls make thirty seconds, so each adds 750 ms. With the two before them that is 31.5
    // s, which rounds to 32 and lies within the margin.
    EXPECT_NEAR(seconds(host->positionUs()), 31, 1);

    // Running on into track 2 is one change (the track), and no jump.
    for (int i = 0; i < 250 && text(music->CurrentTrack) != QLatin1String("2"); ++i)
        poll();
    // The loop gives up after 250 polls, or 187.5 s, a little more than the 169 s left of track 1.
    // The ASSERT tells arrival in track 2 from giving up.
    ASSERT_EQ(text(music->CurrentTrack), QStringLiteral("2"));
    EXPECT_EQ(changes, before + 1);
    EXPECT_TRUE(seeks.empty());
}

TEST_F(MusicMprisTest, PositionIsReadFromTheDriveEachTime)
{
    startWithDisc();
    attach();
    host->play();
    poll();
    const std::int64_t first = host->positionUs();
    // The window has had no tick, so its own counter is 2.5 s behind; a position taken from there
    // would not have moved.
    s.clock.advance(2500); // no tick in between
    // To the frame (1/75 s) the drive counts in.
    EXPECT_NEAR(host->positionUs() - first, 2'500'000, 13'334);
}

TEST_F(MusicMprisTest, EveryJumpIsSeekedOnce)
{
    startWithDisc();
    attach();
    host->play();
    poll();

    host->locate(90'000'000);
    // Checked before any poll: the jump is announced within the call, and the ticks that follow
    // must not announce it again.
    ASSERT_EQ(seeks.size(), 1u);
    EXPECT_EQ(seconds(seeks[0]), 90);
    poll();
    EXPECT_EQ(deviceSecondsIntoTrack(), 90);
    // The poll has added 750 ms, so 90.75 s rounds to 91 here, while the whole seconds of the
    // drive just above are still 90.
    EXPECT_NEAR(seconds(host->positionUs()), 91, 1);
    for (int i = 0; i < 4; ++i)
        poll();
    EXPECT_EQ(seeks.size(), 1u);

    // The user's own click on the locator's scale, at its middle (1:40 of 3:20).
    const double inner = music->Slide->widthTwips();
    music->locator().Slide_MouseDown();
    music->locator().Slide_MouseUp(inner / 2);
    poll();
    ASSERT_EQ(seeks.size(), 2u);
    // Cut to whole seconds, not rounded with seconds(), and compared with the drive, because the
    // exact place depends on how the scale turns a width into a time.
    EXPECT_EQ(seeks[1] / 1'000'000, SecondsIntoTrack(devicePositionTmsf()));

    // A programme step to a track that is not the next one.
    music->Sound->press(SoundBar::Button::Stop);
    poll();
    // Counted after Stop has settled, so a jump announced for the stop is not taken for the one
    // below.
    const std::size_t before = seeks.size();
    // The command goes straight to the device, so the window has to notice at the next tick that
    // the track went from 1 to 5.
    device->setFrom(5);
    device->Command(DeviceCommand::Play);
    poll();
    EXPECT_EQ(seeks.size(), before + 1);
}

TEST_F(MusicMprisTest, ACallTheWindowWouldRefuseDoesNothing)
{
    startEmpty();
    attach();
    poll();
    takeCommands();
    host->play();
    host->pause();
    host->next();
    host->previous();
    host->locate(10'000'000);
    EXPECT_TRUE(takeCommands().empty());
    EXPECT_EQ(host->state().status, MprisStatus::Stopped);

    // A modal dialog is in the way, as it is of a click.
    drive->insert(eightTracks());
    for (int i = 0; i < 4; ++i)
        poll(1000);
    // Without this, the refusal below could come from a drive that isn't ready instead of from the
    // dialog.
    ASSERT_TRUE(host->state().canPlay);
    QDialog dialog(music.get());
    dialog.setModal(true);
    // show() returns at once, where exec() would hold the test inside the dialog.
    dialog.show();
    takeCommands();
    host->play();
    EXPECT_TRUE(takeCommands().empty());
    dialog.hide();
    host->play();
    EXPECT_FALSE(takeCommands().empty());
    // No poll in between: the state is already Playing when the call returns.
    EXPECT_EQ(host->state().status, MprisStatus::Playing);
}

TEST_F(MusicMprisTest, AnOpenedImageGoesInAndPlaysOnceTheDriveIsReady)
{
    startWithDisc();
    const DiscContents other = simulatedDisc({ { 1, 0 }, { 2, 0 } }, "Other Disc");
    std::vector<QString> inserted;
    // Stands in for the real insertion: it takes .cue paths, swaps the disc and answers true;
    // false means the image could not be used.
    music->discImageInsert().setInsert([&](const QString& path) {
        if (!path.endsWith(QLatin1String(".cue")))
            return false;
        inserted.push_back(path);
        drive->eject();
        drive->insert(other);
        return true;
    });
    attach();

    // openImage returns a message when it refuses and nullopt when the image went in.
    const auto refused = host->openImage(QStringLiteral("/tmp/picture.png"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(QLatin1String("not a disc image"))) << refused->toStdString();
    const auto unread = host->openImage(QStringLiteral("/tmp/broken.toc"));
    ASSERT_TRUE(unread.has_value());
    EXPECT_TRUE(inserted.empty());

    EXPECT_EQ(host->openImage(QStringLiteral("/tmp/other.cue")), std::nullopt);
    ASSERT_EQ(inserted.size(), 1u);
    // Not before the new disc is in: the old one does not start.
    EXPECT_NE(host->state().status, MprisStatus::Playing);
    // Allows up to six seconds for the new disc to become ready and stops as soon as it plays. If
    // it never does, the check after the loop fails.
    for (int i = 0; i < 6 && host->state().status != MprisStatus::Playing; ++i)
        poll(1000);
    EXPECT_EQ(host->state().status, MprisStatus::Playing);
    EXPECT_EQ(host->state().track.album, QStringLiteral("Other Disc"));
    // Other Disc has two tracks and the first disc eight, so this also tells which of them the
    // window is showing.
    EXPECT_EQ(text(music->ReadOut), QStringLiteral("2"));
    EXPECT_TRUE(status().startsWith(QLatin1String("PLAYING")));
}

TEST_F(MusicMprisTest, RaiseRestoresAMinimisedWindow)
{
    startWithDisc();
    attach();
    music->setWindowState(Qt::WindowMinimized);
    // Makes sure there is something to restore, since raise() on a normal window would pass the
    // checks as well.
    ASSERT_TRUE(music->isMinimised());
    host->raise();
    EXPECT_FALSE(music->isMinimised());
    EXPECT_TRUE(music->isVisible());
}

TEST_F(MusicMprisTest, QuitClosesThroughTheWindowsOwnQuestions)
{
    startWithDisc();
    attach();
    bool ended = false;
    // Replaces the real end of the program by a flag, so that the test goes on after the close.
    music->setEndProgram([&] { ended = true; });
    // Halted with a disc in: the close asks about ejecting; No lets the program end.
    s.boxes.answer(kIdNo);
    host->quit();
    EXPECT_FALSE(ended); // not inside the call
    // quit() leaves the closing to the event loop, and this call runs it. The answer No was set
    // before, because the question appears during this step.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ended);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, QStringLiteral("Eject the CD now?"));
}

} // namespace
} // namespace vantrak
