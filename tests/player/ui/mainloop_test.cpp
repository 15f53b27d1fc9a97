/*
 * Runs the main window on a simulated drive and a hand-moved clock, and checks what one tick of
 * its main loop does to the drive, the readouts and the player model. A test starts with a disc,
 * presses transport buttons, moves the clock and then ticks, either with tick() or with poll(),
 * which takes the milliseconds to advance first. The order matters: the window learns of changes
 * in the drive at the tick, so checks made before it see the old readouts. Expected track numbers
 * and times come from the eight-track disc of the fixture.
 */
#include "musicfixture.h"
#include "player/readoutrules.h"

#include <QAction>

namespace vantrak {
namespace {

TEST_F(MusicTest, ADiscThatPlaysToItsEndIsRewoundAndShownPaused)
{
    startWithDisc();
    // Seven presses lead from track 1 to track 8, the last one. The ASSERT stops the test if they
    // don't, since the 2:15 used below is the length of that track.
    for (int i = 0; i < 7; ++i)
        press(SoundBar::Button::Next);
    ASSERT_EQ(deviceTrack(), 8);
    press(SoundBar::Button::Play);
    poll();
    EXPECT_EQ(text(music->CurrentTrack), "8");
    EXPECT_FALSE(music->player().Paused);

    // Track 8 is 2:15 long: the drive halts by itself at the end of the disc.
    s.clock.advance(135'000);
    // Checked before the tick, to show that the drive stopped without help from the window. The
    // rewind to track 1 that follows is then the work of the tick alone.
    ASSERT_EQ(device->Mode(), kModeStopped);
    tick();
    EXPECT_EQ(deviceTrack(), 1);
    EXPECT_EQ(deviceSecondsIntoTrack(), 0);
    EXPECT_EQ(text(music->CurrentTrack), "1");
    EXPECT_EQ(text(music->Status), "PAUSED");
    EXPECT_TRUE(music->player().Paused);
    EXPECT_FALSE(music->player().Playing);
    // The rewind leaves the drive halted again at track 1. A second tick must take that as a
    // settled state and change nothing.
    tick();
    EXPECT_EQ(text(music->Status), "PAUSED");
    EXPECT_EQ(deviceTrack(), 1);
}

TEST_F(MusicTest, NextWhileHaltedIsNotRewound)
{
    // The counterpart of the rewind above: here too the drive is halted away from track 1, but
    // playing to the end did not bring it there. Two polls give the tick two chances to move it
    // back wrongly.
    startWithDisc();
    press(SoundBar::Button::Next);
    EXPECT_EQ(deviceTrack(), 2);
    EXPECT_EQ(text(music->CurrentTrack), "2");
    poll();
    poll();
    EXPECT_EQ(deviceTrack(), 2);
    EXPECT_EQ(text(music->CurrentTrack), "2");
    EXPECT_EQ(text(music->Status), "PAUSED");
}

TEST_F(MusicTest, TheTickFollowsPlainPlayIntoTheNextTrack)
{
    startWithDisc();
    press(SoundBar::Button::Play);
    // Track 1 lasts 3:20 and 50 frames, about 200.7 s. At 199 s, plus the little the poll adds, it
    // is still playing; 3 s more are past 202 s and so in track 2.
    s.clock.advance(199'000);
    poll();
    EXPECT_EQ(text(music->CurrentTrack), "1");
    s.clock.advance(3'000);
    poll();
    EXPECT_EQ(text(music->CurrentTrack), "2");
    // Rows count from 0, so track 2 is row 1. Its length of 4:05 gives the 245 seconds below.
    EXPECT_EQ(music->TrackList->currentRow(), 1);
    EXPECT_EQ(text(music->Status), "PLAYING");
    EXPECT_EQ(music->player().TrackLengthSeconds, 245);
}

TEST_F(MusicTest, ATickWithNothingChangedWritesNoControl)
{
    struct Case {
        const char* name;
        void (*prepare)(MusicTest&);
        int stepMs; // clock advance that leaves every readout as it was
    };
    // The lambdas capture nothing, so that they convert to the plain function pointer in Case; the
    // fixture reaches them as t.
    const Case cases[] = {
        { "drawer open", [](MusicTest& t) { t.startEmpty(); }, 750 },
        { "halted", [](MusicTest& t) { t.startWithDisc(); }, 750 },
        { "playing, within one second",
            [](MusicTest& t) {
                // 10 s of play plus a step of 250 ms is 10.25 s, still within the second already
                // shown, so even the counter has no reason to be written.
                t.startWithDisc();
                t.press(SoundBar::Button::Play);
                t.s.clock.advance(10'000);
            },
            250 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*this);
        // Two ticks without any time passing let the window write whatever prepare left
        // outstanding. The count taken after them then belongs to the one tick under test.
        poll(0);
        poll(0);
        const long before = music->writeCount();
        poll(c.stepMs);
        EXPECT_EQ(music->writeCount(), before);
        // Drops this case's window so that the next prepare does not build on its state. After the
        // last case music is null.
        music.reset();
    }
}

TEST_F(MusicTest, ATickNotifiesTheModelsListenersOnlyWhenSomethingChanged)
{
    startWithDisc();
    int notified = 0;
    music->model().addListener([&](const PlayerModel::Facts&) { ++notified; });
    poll(0);
    poll(0);
    // Counting starts here and not from zero, because the first ticks may have news of their own.
    const int settled = notified;
    poll(750);
    EXPECT_EQ(notified, settled) << "a halted disc is no news";

    press(SoundBar::Button::Play);
    poll(0);
    // The press and the tick after it must give one notification between them, not one each.
    EXPECT_EQ(notified, settled + 1);
    EXPECT_EQ(music->model().status(), QString(kStatusPlaying));
    poll(250);
    EXPECT_EQ(notified, settled + 1) << "the same track playing on is no news";
}

TEST_F(MusicTest, MinimisedCaptionShowsTrackAndTimeEveryThirdTick)
{
    // The settings are written before the window starts, and the ASSERT checks that it has them.
    writeSetting("IconClock", "On", "-1");
    writeSetting("Position", "Elapsed", "2");
    startPlaying(7);
    ASSERT_TRUE(music->options().IconClockOn);
    s.clock.advance(124'000);
    music->setWindowState(Qt::WindowMinimized);

    // The caption takes the counter as the tick before left it.
    poll(0);
    // The clock reaches 125 s here, hence 02:05 in the counter, but this is the second tick and
    // the caption is not due until the third.
    poll(1000);
    EXPECT_EQ(music->windowTitle(), "Vantrak 2.0");
    EXPECT_EQ(text(music->Counter), "02:05");
    poll(500);
    EXPECT_EQ(music->windowTitle(), "Vantrak\nT:7--02:05 (ETPT)");

    poll(1000);
    poll(1000);
    EXPECT_EQ(music->windowTitle(), "Vantrak\nT:7--02:05 (ETPT)");
    // The sixth tick comes at 128.5 s, when the counter itself moves to 02:08. The caption still
    // says 02:07, which the fifth tick left at 127.5 s.
    poll(1000);
    EXPECT_EQ(music->windowTitle(), "Vantrak\nT:7--02:07 (ETPT)");

    music->setWindowState(Qt::WindowNoState);
    // No poll comes before this check: restoring the window must put the plain title back at once.
    EXPECT_EQ(music->windowTitle(), "Vantrak 2.0");
}

TEST_F(MusicTest, MinimisedWhileHaltedTheCaptionKeepsItsText)
{
    writeSetting("IconClock", "On", "-1");
    startWithDisc();
    music->setWindowState(Qt::WindowMinimized);
    // Six ticks cover two turns of the three-tick caption, so the title is unchanged because the
    // disc is halted, not because no turn came.
    for (int i = 0; i < 6; ++i)
        tick();
    EXPECT_EQ(music->windowTitle(), "Vantrak 2.0");
}

TEST_F(MusicTest, WithTheDiscGoneTheReadoutsShowTheirPlaceholders)
{
    startWithDisc();
    press(SoundBar::Button::Play);
    poll();
    drive->eject();
    // Nothing is checked between the two polls, so the window has two ticks to notice that the
    // disc is gone.
    poll();
    poll();
    EXPECT_EQ(text(music->ReadOut), "- - ");
    EXPECT_EQ(text(music->CurrentTrack), "- - ");
    EXPECT_EQ(text(music->Counter), "- : -");
    EXPECT_EQ(text(music->Status), "INSERT CD");
    EXPECT_TRUE(music->disc().DiscTitle.isEmpty());
    EXPECT_EQ(music->TrackList->count(), 0);
    EXPECT_TRUE(music->SongTitle->isHidden());
    EXPECT_EQ(buttons(), kButtonsOff);
    EXPECT_FALSE(music->player().Playing);
}

TEST_F(MusicTest, TheTickSelectsTmsfWhenItFindsAnotherFormat)
{
    startWithDisc();
    // Set on the device directly, past the window, so that the tick has to find the difference by
    // itself.
    device->setTimeFormat(kTimeFormatMilliseconds);
    tick();
    EXPECT_EQ(device->TimeFormat(), kTimeFormatTmsf);
}

TEST_F(MusicTest, ACompletionNotificationRecordsTheMode)
{
    startWithDisc();
    press(SoundBar::Button::Play);
    ASSERT_EQ(music->player().LastMode, kModePlaying);
    device->setNotify(true);
    // No tick follows the command, so the new LastMode can come only from the notification
    // switched on above.
    device->Command(DeviceCommand::Stop);
    EXPECT_EQ(music->player().LastMode, kModeStopped);
}

// Scan lock is offered only while no programme plays.
TEST_F(MusicTest, TheTickOffersScanLockOnlyOutsideAProgramme)
{
    startWithDisc();
    poll();
    EXPECT_TRUE(music->ScanLock->isEnabled());

    music->Selected->addItems({ "3   (05:10)", "5   (06:01)" });
    music->PlaySelected->click();
    ASSERT_TRUE(music->programme().ProgrammeActive);
    poll();
    EXPECT_EQ(text(music->Status), "PLAYING SPECIFIC");
    EXPECT_FALSE(music->ScanLock->isEnabled());

    press(SoundBar::Button::Stop);
    poll();
    EXPECT_FALSE(music->programme().ProgrammeActive);
    EXPECT_TRUE(music->ScanLock->isEnabled());
}

} // namespace
} // namespace vantrak

namespace vantrak {
namespace {

// A disc that can no longer be read while it plays (an image cut short under it) stops the
// player as a disc taken out does, and the user is told why once, not at every tick.
TEST_F(MusicTest, ADiscThatCanNoLongerBeReadStopsThePlayerWithOneMessage)
{
    startWithDisc();
    press(SoundBar::Button::Play);
    poll();
    s.clock.advance(30'000);
    poll();
    ASSERT_EQ(text(music->Status), "PLAYING");

    const std::string problem
        = "Vantrak stopped playing the disc image \"disc.cue\": its data "
          "file \"disc.bin\" was cut short, so the disc can no longer be read.";
    // The drive passes on the reason as text, and the box must show it word for word.
    drive->loseDisc(problem);
    s.boxes.answer(kIdOk);
    // With four polls on the lost disc, a message sent at each tick would show up as four boxes.
    // The ASSERT on the size also guards the index [0] below.
    for (int i = 0; i < 4; ++i)
        poll();
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text.toStdString(), problem);
    EXPECT_EQ(s.boxes.shown()[0].style, kMbOk | kMbIconExclamation);
    EXPECT_EQ(text(music->Status), "INSERT CD");
    EXPECT_FALSE(music->player().Playing);
    EXPECT_EQ(buttons(), kButtonsOff);
}

// The minimised caption takes the counter from the model: every way the counter changes
// (the tick, the time mode, Next while halted, the full stop, an ejected disc) keeps the two
// alike.
TEST_F(MusicTest, TheModelHoldsTheCounterShown)
{
    startPlaying(3);
    // Compares the model with the label and not with a fixed text, so it proves that they agree,
    // not that they are right. The last check of the test pins one actual value.
    const auto same = [this](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(music->model().counter(), text(music->Counter));
    };
    same("playing");
    poll(1000);
    same("a second on");
    music->readouts().Elapsed_Click();
    // No time passes in this poll, so the change of time mode is the only thing that can alter the
    // counter.
    poll(0);
    same("another time mode");
    // Stop and Next are checked without a poll: the press itself must update the model and the
    // label together.
    press(SoundBar::Button::Stop);
    same("stopped");
    press(SoundBar::Button::Next);
    same("next while halted");
    poll();
    same("halted");
    drive->eject();
    poll();
    poll();
    same("no disc");
    EXPECT_EQ(text(music->Counter), "- : -");
}

} // namespace
} // namespace vantrak
