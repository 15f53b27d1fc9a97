/*
 * Drives the transport through buttons, menu items, the locator, the scan controls and the Go To
 * dialog, with a simulated disc behind them. The tests compare the commands sent, where the disc
 * ends up and what the window shows, either at once or after a poll, since some labels change only
 * then. Time passes by moving the scripted clock or by polling with a duration. The table tests
 * start a new window for each case and release it at the end, so that no case inherits the state
 * of the one before. Settings are written before that start because the window reads them as it
 * loads.
 */
#include "musicfixture.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/picturestrip.h"
#include "player/ui/chgtrackdialog.h"
#include "player/ui/playerrig.h"
#include "programming/formatmmss.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace vantrak {
namespace {

TEST_F(MusicTest, PauseThenPlayResumesWhereItHalted)
{
    startWithDisc();
    press(SoundBar::Button::Play);
    EXPECT_EQ(text(music->Status), "PLAYING");
    s.clock.advance(30'000);
    poll();
    press(SoundBar::Button::Pause);
    EXPECT_EQ(device->Mode(), kModeStopped);
    EXPECT_TRUE(music->player().Paused);
    // The status is read after a poll, while the device mode and the Paused flag must already be
    // right when the press returns.
    poll();
    EXPECT_EQ(text(music->Status), "PAUSED");
    EXPECT_EQ(buttons(), kButtonsHalted);

    // If the disc were still running, the position would read 90 seconds after this minute instead
    // of 30.
    s.clock.advance(60'000); // time passes while paused
    EXPECT_EQ(deviceSecondsIntoTrack(), 30);
    press(SoundBar::Button::Play);
    EXPECT_EQ(device->Mode(), kModePlaying);
    // Play has to continue from the halted position; a restart of the track would read 0 here.
    EXPECT_EQ(deviceSecondsIntoTrack(), 30);
    EXPECT_FALSE(music->player().Paused);
    // Two more seconds of play take the position from 30 to 32, which shows that the disc is
    // really moving again.
    poll(2000);
    EXPECT_EQ(text(music->Status), "PLAYING");
    EXPECT_EQ(deviceSecondsIntoTrack(), 32);
}

TEST_F(MusicTest, StopWhilePlayingTrackFiveRewindsAndShowsTheModesStoppedTime)
{
    struct Case {
        int mode;
        // After the rewind, modes 1 and 2 read zero, while mode 3 reads the length of the whole
        // disc and mode 4 that of track 1.
        const char* counter;
    };
    // The disc totals 31:09; track 1 is 3:20.
    const Case cases[] = { { 1, "00:00" }, { 2, "00:00" }, { 3, "31:09" }, { 4, "03:20" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        startWithDisc();
        // Each click moves on to another mode. Looping until the wanted one comes up makes the
        // mode the window started in irrelevant.
        while (music->player().TimeDisplayMode != c.mode)
            music->Elapsed->clicked();
        // Four steps from track 1 lead to track 5, far enough from the start for the rewind to
        // show.
        for (int i = 0; i < 4; ++i)
            press(SoundBar::Button::Next);
        press(SoundBar::Button::Play);
        s.clock.advance(40'000);
        poll();
        ASSERT_EQ(text(music->CurrentTrack), "5");

        press(SoundBar::Button::Stop);
        EXPECT_EQ(device->Mode(), kModeStopped);
        EXPECT_EQ(deviceTrack(), 1);
        EXPECT_EQ(deviceSecondsIntoTrack(), 0);
        EXPECT_EQ(text(music->CurrentTrack), "1");
        // Checked before any tick, so the stop itself must have updated the counter.
        EXPECT_EQ(text(music->Counter), c.counter);
        tick();
        EXPECT_EQ(text(music->Status), "PAUSED");
        // The tick must leave the disc at track 1 and not move it again.
        EXPECT_EQ(deviceTrack(), 1);
        music.reset();
    }
}

TEST_F(MusicTest, NextAtTheLastTrackStaysThereAndDisablesNext)
{
    startWithDisc();
    // Six presses lead from track 1 to track 7, the last one from which Next can still move on.
    // The seventh press reaches track 8 and turns the button off without waiting for a tick.
    for (int i = 0; i < 6; ++i)
        press(SoundBar::Button::Next);
    EXPECT_EQ(deviceTrack(), 7);
    EXPECT_TRUE(enabled(SoundBar::Button::Next));
    press(SoundBar::Button::Next);
    EXPECT_EQ(deviceTrack(), 8);
    EXPECT_FALSE(enabled(SoundBar::Button::Next));
    // The menu item still works when the button is off: it stays at the last track.
    music->menus.DoPushScanForward->trigger();
    EXPECT_EQ(deviceTrack(), 8);
    EXPECT_EQ(text(music->CurrentTrack), "8");
    EXPECT_EQ(device->Track(), 8);
    // The tick works out the buttons again and must come to the same result.
    tick();
    EXPECT_FALSE(enabled(SoundBar::Button::Next));
    EXPECT_EQ(text(music->Status), "PAUSED");
}

TEST_F(MusicTest, PrevInAPausedTrackGoesToItsStartThenToTheTrackBefore)
{
    startWithDisc();
    press(SoundBar::Button::Next);
    press(SoundBar::Button::Next);
    press(SoundBar::Button::Play);
    s.clock.advance(50'000);
    press(SoundBar::Button::Pause);
    // These are ASSERTs because the steps below prove something only if the disc is halted well
    // inside track 3.
    ASSERT_EQ(deviceTrack(), 3);
    ASSERT_EQ(deviceSecondsIntoTrack(), 50);

    press(SoundBar::Button::Prev);
    EXPECT_EQ(device->Mode(), kModeStopped);
    EXPECT_EQ(deviceTrack(), 3);
    EXPECT_EQ(deviceSecondsIntoTrack(), 0);
    EXPECT_EQ(text(music->CurrentTrack), "3");

    // The disc now stands at the very start of track 3, so the same button goes to the track
    // before.
    press(SoundBar::Button::Prev);
    EXPECT_EQ(deviceTrack(), 2);
    EXPECT_EQ(deviceSecondsIntoTrack(), 0);
    EXPECT_EQ(text(music->CurrentTrack), "2");
    // Track 2 lasts 4:05, which is 4 * 60 + 5 = 245 seconds. The stored length must follow the
    // step along with the label.
    EXPECT_EQ(music->player().TrackLengthSeconds, 245);
    EXPECT_EQ(buttons(), kButtonsHalted);
}

TEST_F(MusicTest, NextAndPrevWhilePlayingMoveThePlayingDisc)
{
    startWithDisc();
    press(SoundBar::Button::Play);
    s.clock.advance(20'000);
    press(SoundBar::Button::Next);
    EXPECT_EQ(device->Mode(), kModePlaying);
    EXPECT_EQ(deviceTrack(), 2);
    EXPECT_EQ(deviceSecondsIntoTrack(), 0);
    // The scan status and the busy pointer stay up until the next poll finds the disc playing in
    // its new track.
    EXPECT_EQ(text(music->Status), "SCAN AHEAD");
    EXPECT_TRUE(s.pointer.isBusy());
    poll();
    EXPECT_EQ(text(music->CurrentTrack), "2");
    EXPECT_EQ(text(music->Status), "PLAYING");
    EXPECT_FALSE(s.pointer.isBusy());

    s.clock.advance(5'000);
    // While playing, Prev goes straight to the track before even from 5 seconds into track 2. A
    // paused disc would first return to the start of its own track.
    press(SoundBar::Button::Prev);
    EXPECT_EQ(device->Mode(), kModePlaying);
    EXPECT_EQ(deviceTrack(), 1);
    EXPECT_EQ(text(music->Status), "SCAN BACK");
}

TEST_F(MusicTest, EjectClearsEverythingBeforeTheDoorOpens)
{
    startWithDisc();
    // The lists are filled by hand so that the zero count seen later proves that they were
    // cleared, not that they were empty all along.
    music->Selected->addItems({ "3   (05:10)", "5   (06:01)" });
    music->RandomTracks->addItem("2   (04:05)");
    press(SoundBar::Button::Play);
    poll();

    struct Seen {
        bool ejected = false;
        QString readOut, currentTrack, counter, status, title, artist, songTitle, totalTime;
        // This and the flag below start with values that fail the checks, so a field the hook
        // never filled cannot pass for a cleared one.
        int lists = -1;
        bool discShown = true;
    } seen;
    // The hook runs when the command is issued, so it catches the window as it looks at that
    // moment. Checks made after the press could not tell whether the clearing came before or after
    // the door opened.
    device->onCommand = [&](std::string_view command) {
        if (command != "Eject")
            return;
        seen.ejected = true;
        seen.readOut = music->ReadOut->text();
        seen.currentTrack = music->CurrentTrack->text();
        seen.counter = music->Counter->text();
        seen.status = music->Status->text();
        seen.title = music->TitleName->text();
        seen.artist = music->ArtistName->text();
        seen.songTitle = music->SongTitle->text();
        seen.totalTime = music->TotalTime->text();
        // Counts cannot be negative, so a sum of zero means that each of the three lists is empty.
        seen.lists
            = music->TrackList->count() + music->Selected->count() + music->RandomTracks->count();
        seen.discShown = !music->CDisk->isHidden();
    };
    press(SoundBar::Button::Eject);

    ASSERT_TRUE(seen.ejected);
    EXPECT_EQ(seen.readOut, "- - ");
    EXPECT_EQ(seen.currentTrack, "- - ");
    EXPECT_EQ(seen.counter, "- : -");
    EXPECT_EQ(seen.status, "EJECTING");
    EXPECT_EQ(seen.title, "");
    EXPECT_EQ(seen.artist, "");
    EXPECT_EQ(seen.songTitle, "");
    EXPECT_EQ(seen.totalTime, "");
    EXPECT_EQ(seen.lists, 0);
    EXPECT_FALSE(seen.discShown);

    EXPECT_EQ(device->Mode(), kModeOpen);
    EXPECT_EQ(buttons(), kButtonsOff);
    EXPECT_EQ(music->FastScanAhead->picture(), 5);
    EXPECT_EQ(device->Track(), 0);
    EXPECT_EQ(music->disc().CurrentDiscId, (DiscIdentity { 0, 0, 0 }));
    EXPECT_TRUE(music->disc().DiscTitle.isEmpty());
    EXPECT_FALSE(music->player().Playing);
    EXPECT_FALSE(music->player().Paused);
    EXPECT_FALSE(s.pointer.isBusy());
    // EJECTING stays on show until a poll finds the drawer open and replaces it with INSERT CD.
    poll();
    EXPECT_EQ(text(music->Status), "INSERT CD");
}

TEST_F(MusicTest, TheMainClusterItemsFollowTheDeviceWhenPlayerActionsOpens)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // fixture as an argument instead.
        void (*prepare)(MusicTest&);
        TransportSet items;
    };
    const Case cases[] = {
        { "drawer open", [](MusicTest& t) { t.startEmpty(); }, kButtonsOff },
        { "halted by the user", [](MusicTest& t) { t.startWithDisc(); }, kButtonsHalted },
        { "stopped by itself",
            [](MusicTest& t) {
                t.startWithDisc();
                // Clearing the flag leaves a halted disc that the user did not pause. Play and
                // Next are then on, while Prev, Pause and Stop are off.
                t.music->player().Paused = false;
            },
            TransportSet { false, true, true, false, false, true } },
        { "playing",
            [](MusicTest& t) {
                t.startWithDisc();
                t.press(SoundBar::Button::Play);
            },
            kButtonsPlaying },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*this);
        // The signal is emitted directly in place of opening the menu, because the items are
        // brought up to date at that moment and not on every change of the device.
        emit music->menus.DoPlayer->aboutToShow();
        const auto& m = music->menus;
        // The order is back, forward, play, pause, stop, eject, and the sets written out in the
        // table have to follow it.
        const TransportSet items { m.DoPushScanBack->isEnabled(), m.DoPushScanForward->isEnabled(),
            m.DoPushPlay->isEnabled(), m.DoPushPause->isEnabled(), m.DoPushStop->isEnabled(),
            m.DoPushEject->isEnabled() };
        EXPECT_EQ(items, c.items);
        music.reset();
    }
}

TEST_F(MusicTest, TheMainClusterItemsDriveTheDisc)
{
    startWithDisc();
    music->menus.DoPushScanForward->trigger();
    EXPECT_EQ(deviceTrack(), 2);

    music->menus.DoPushPlay->trigger();
    EXPECT_EQ(device->Mode(), kModePlaying);
    EXPECT_EQ(deviceTrack(), 2);
    EXPECT_EQ(deviceSecondsIntoTrack(), 0);
    EXPECT_EQ(buttons(), kButtonsPlaying);

    s.clock.advance(12'000);
    music->menus.DoPushPause->trigger();
    EXPECT_EQ(device->Mode(), kModeStopped);
    EXPECT_EQ(deviceSecondsIntoTrack(), 12);

    // Play after a pause resumes at 12 seconds, whereas the first Play above began the track
    // chosen by Scan Forward at 0.
    music->menus.DoPushPlay->trigger();
    EXPECT_EQ(deviceSecondsIntoTrack(), 12);
    // Scan Back from 12 seconds into playing track 2 goes to track 1 and keeps the disc playing.
    music->menus.DoPushScanBack->trigger();
    EXPECT_EQ(deviceTrack(), 1);
    EXPECT_EQ(device->Mode(), kModePlaying);

    music->menus.DoPushStop->trigger();
    EXPECT_EQ(device->Mode(), kModeStopped);
    EXPECT_EQ(deviceTrack(), 1);

    music->menus.DoPushEject->trigger();
    EXPECT_EQ(device->Mode(), kModeOpen);
    EXPECT_EQ(text(music->Status), "EJECTING");
    EXPECT_FALSE(s.pointer.isBusy());
}

// Next, Prev and Stop on a disc halted or playing at track 3, from the button and from the
// Main Cluster menu, with seek burst off and on: what the drive is told and where it ends.
TEST_F(MusicTest, NextPrevAndStopInEachStateTellTheDriveTheirSteps)
{
    enum class Call { Next, Prev, Stop };
    struct Case {
        const char* name;
        bool playing;
        bool seekBurst;
        Call call;
        bool fromMenu;
        std::vector<std::string> commands; // "Prev" and "Next" are the bar's own actions
        int track;
        int secondsIntoTrack;
        int mode;
    };
    using Commands = std::vector<std::string>;
    // Each case starts at track 3, so Next aims at 4 and Prev at 2. While halted, Next plays its
    // target and stops at once, with or without seek burst, but Prev seeks unless the burst is on.
    // While playing, the bar's buttons send the bar's own action even with the burst on; the menu
    // items are the ones that turn to a Play command then. An arrow with nothing behind it means
    // play without an end point.
    const Case cases[] = {
        { "halted, Next", false, false, Call::Next, false, Commands { "Play 4->", "Stop" }, 4, 0,
            kModeStopped },
        { "halted, Next with seek burst", false, true, Call::Next, false,
            Commands { "Play 4->", "Stop" }, 4, 0, kModeStopped },
        { "halted, Scan Forward", false, false, Call::Next, true, Commands { "Play 4->", "Stop" },
            4, 0, kModeStopped },
        { "halted, Prev seeks", false, false, Call::Prev, false, Commands { "Seek 2", "Stop" }, 2,
            0, kModeStopped },
        { "halted, Prev with seek burst plays a burst", false, true, Call::Prev, false,
            Commands { "Play 2->3", "Stop" }, 2, 0, kModeStopped },
        { "playing, Next is the bar's own", true, true, Call::Next, false, Commands { "Next" }, 4,
            0, kModePlaying },
        { "playing, Scan Forward with seek burst", true, true, Call::Next, true,
            Commands { "Play 4->" }, 4, 0, kModePlaying },
        { "playing, Scan Forward", true, false, Call::Next, true, Commands { "Next" }, 4, 0,
            kModePlaying },
        { "playing, Prev is the bar's own", true, true, Call::Prev, false, Commands { "Prev" }, 2,
            0, kModePlaying },
        // The burst restarts the track that was playing.
        { "playing, Scan Back with seek burst", true, true, Call::Prev, true,
            Commands { "Play 3->" }, 3, 0, kModePlaying },
        { "playing, Scan Back", true, false, Call::Prev, true, Commands { "Prev" }, 2, 0,
            kModePlaying },
        { "halted, Stop", false, false, Call::Stop, false,
            Commands { "Seek 1", "Stop", "Stop", "Stop" }, 1, 0, kModeStopped },
        { "halted, Stop with seek burst", false, true, Call::Stop, false,
            Commands { "Seek 1", "Play 1->", "Stop", "Stop", "Stop" }, 1, 0, kModeStopped },
        { "playing, Stop with seek burst", true, true, Call::Stop, false,
            Commands { "Seek 1", "Stop", "Stop", "Stop" }, 1, 0, kModeStopped },
        { "playing, Stop from the menu", true, false, Call::Stop, true,
            Commands { "Seek 1", "Stop", "Stop" }, 1, 0, kModeStopped },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the start, which reads it; -1 turns seek burst on and 0 turns it off.
        writeSetting("Timing", "SeekBurst", c.seekBurst ? "-1" : "0");
        startWithDisc();
        // Two steps lead from track 1 to track 3, where each case begins.
        press(SoundBar::Button::Next);
        press(SoundBar::Button::Next);
        if (c.playing) {
            press(SoundBar::Button::Play);
            s.clock.advance(20'000);
            poll();
        }
        // Throws away what the start and the steps above sent, so that the list compared below
        // holds the commands of the tested call alone.
        takeCommands();

        const auto& m = music->menus;
        switch (c.call) {
        case Call::Next:
            c.fromMenu ? m.DoPushScanForward->trigger() : press(SoundBar::Button::Next);
            break;
        case Call::Prev:
            c.fromMenu ? m.DoPushScanBack->trigger() : press(SoundBar::Button::Prev);
            break;
        // Stop seeks track 1 before it sends any Stop. Seek burst adds a Play from track 1 only
        // when the disc was halted, and the button ends with three Stop commands where the menu
        // item ends with two.
        case Call::Stop:
            c.fromMenu ? m.DoPushStop->trigger() : press(SoundBar::Button::Stop);
            break;
        }
        EXPECT_EQ(takeCommands(), c.commands);
        EXPECT_EQ(deviceTrack(), c.track);
        EXPECT_EQ(deviceSecondsIntoTrack(), c.secondsIntoTrack);
        EXPECT_EQ(device->Mode(), c.mode);
        // The poll replaces any scan status left by the step, so the label checks below see the
        // settled state.
        poll();
        EXPECT_EQ(text(music->CurrentTrack), QString::number(c.track));
        EXPECT_EQ(text(music->Status), c.playing && c.call != Call::Stop ? "PLAYING" : "PAUSED");
        music.reset();
    }
}

// Every way of moving the play position while a programme entry or a range plays towards an
// end point of its own, on the disc 0:40 0:40 0:06 0:40: what the drive is told, where it is
// at once, and where play has gone on to a while later. Go To leaves the programme (and the
// end it was playing to) behind and plays on to the end of the disc; the others keep the
// programme or range going.
TEST_F(MusicTest, SeeksDuringAProgrammeOrARangeTellTheDriveTheirStepsAndPlayGoesOn)
{
    enum class Plays { Programme, Range }; // the programme 1, 2; the range 1 to 2
    enum class Call { GoTo, Locator, ScanAhead, ScanBack, Next, Prev, ScanForwardMenu };
    struct Case {
        const char* name;
        Plays plays;
        bool seekBurst;
        Call call;
        // Used by the Go To cases only and 0 in the others.
        int goTo;
        std::vector<std::string> commands;
        int track, seconds; // where the drive is at once
        int runMs;
        int trackAfter, secondsAfter; // and after runMs more of play
        const char* statusAfter;
    };
    using Commands = std::vector<std::string>;
    // 10 s into track 1, which begins 2 s into the disc; the scan interval is 9.4 s.
    const std::string locatorSeek = "Seek " + std::to_string(TmsfTarget(1, 0, 30));
    // The later positions follow from the track lengths. Go To track 3 and 10 seconds more pass
    // its 6 seconds and end 4 seconds into track 4. The locator at 30 seconds and 15 more make 45,
    // which a range shows as 5 seconds into track 2. The programme is at 6 seconds there, because
    // its hand-over starts entry 2 shortly before track 1 has run out.
    const Case cases[] = {
        { "programme, Go To a later track", Plays::Programme, false, Call::GoTo, 3,
            Commands { "Seek 3", "Play" }, 3, 0, 10'000, 4, 4, "PLAYING" },
        { "programme, Go To a later track with seek burst", Plays::Programme, true, Call::GoTo, 3,
            Commands { "Seek 3", "Play" }, 3, 0, 10'000, 4, 4, "PLAYING" },
        { "programme, Go To the entry's own track", Plays::Programme, false, Call::GoTo, 1,
            Commands { "Seek 1", "Play" }, 1, 0, 45'000, 2, 5, "PLAYING" },
        { "range, Go To a track past its end", Plays::Range, false, Call::GoTo, 4,
            Commands { "Seek 4", "Play" }, 4, 0, 10'000, 4, 10, "PLAYING RANGE" },
        { "range, Go To a track inside it", Plays::Range, false, Call::GoTo, 2,
            Commands { "Seek 2", "Play" }, 2, 0, 45'000, 3, 5, "PLAYING RANGE" },
        // The programme goes on: the hand-over plays entry 2 when entry 1 ends.
        { "programme, locator", Plays::Programme, false, Call::Locator, 0, Commands { locatorSeek },
            1, 30, 15'000, 2, 6, "PLAYING SPECIFIC" },
        { "range, locator", Plays::Range, false, Call::Locator, 0, Commands { locatorSeek }, 1, 30,
            15'000, 2, 5, "PLAYING RANGE" },
        { "programme, scan ahead", Plays::Programme, false, Call::ScanAhead, 0,
            Commands { "Seek 21400", "Play" }, 1, 19, 25'000, 2, 6, "PLAYING SPECIFIC" },
        { "programme, scan ahead with seek burst", Plays::Programme, true, Call::ScanAhead, 0,
            Commands { "Play 21400->" }, 1, 19, 25'000, 2, 6, "PLAYING SPECIFIC" },
        // A step back from 10 s aims before the start of the disc; the drive plays from there.
        { "programme, scan back", Plays::Programme, false, Call::ScanBack, 0,
            Commands { "Seek 720", "Play" }, 1, 0, 40'000, 2, 1, "PLAYING SPECIFIC" },
        { "range, scan ahead", Plays::Range, false, Call::ScanAhead, 0,
            Commands { "Seek 21400", "Play" }, 1, 19, 25'000, 2, 4, "PLAYING RANGE" },
        { "programme, Next plays the last entry", Plays::Programme, false, Call::Next, 0,
            Commands { "Stop", "Play 2->" }, 2, 0, 10'000, 2, 10, "PLAYING SPECIFIC" },
        { "programme, Prev restarts the first entry", Plays::Programme, false, Call::Prev, 0,
            Commands { "Play 1->2" }, 1, 0, 10'000, 1, 10, "PLAYING SPECIFIC" },
        { "range, Next is the bar's own", Plays::Range, false, Call::Next, 0, Commands { "Next" },
            2, 0, 10'000, 2, 10, "PLAYING RANGE" },
        { "range, Prev is the bar's own", Plays::Range, false, Call::Prev, 0, Commands { "Prev" },
            1, 0, 10'000, 1, 10, "PLAYING RANGE" },
        { "range, Scan Forward with seek burst", Plays::Range, true, Call::ScanForwardMenu, 0,
            Commands { "Play 2->" }, 2, 0, 10'000, 2, 10, "PLAYING RANGE" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSetting("Timing", "SeekBurst", c.seekBurst ? "-1" : "0");
        writeSetting("Scanning", "Length", "9400");
        startWithDisc(*parseSimulatedDisc("0:40 0:40 0:06 0:40"));
        // What PlaySelected plays depends on what is set up here: entries in the Selected list
        // make a programme, while the TrackRange choice with its two fields makes a range.
        if (c.plays == Plays::Programme) {
            music->Selected->addItems({ "1   (00:40)", "2   (00:40)" });
        } else {
            music->TrackRange->click();
            music->FromTrack->setText("1");
            music->ToTrack->setText("2");
        }
        music->PlaySelected->click();
        // Brings play to 10 seconds into track 1, the position from which the expected seek
        // targets are worked out.
        poll(10'000);
        ASSERT_EQ(text(music->Status),
            c.plays == Plays::Programme ? "PLAYING SPECIFIC" : "PLAYING RANGE");
        // The locator needs this click first. It is made before the commands are thrown away, so
        // whatever it sends does not count.
        if (c.call == Call::Locator)
            Click(music->Slider);
        takeCommands();

        switch (c.call) {
        case Call::GoTo:
            // The dialog's answers must be in place before the click, because the dialog is
            // handled while the click is still running.
            s.dialogs.script("ChgTrack", [&c](QDialog& d) {
                auto& dialog = static_cast<ChgTrack&>(d);
                dialog.Where->setText(QString::number(c.goTo));
                dialog.OK->click();
            });
            music->GoToIt->click();
            break;
        case Call::Locator:
            // Three quarters along the slide of a 40 second track is 30 seconds, which is the
            // target built into locatorSeek.
            Click(music->Slide, QPoint(music->Slide->width() * 3 / 4, 5));
            break;
        case Call::ScanAhead:
            // The disc stands at 2 + 10 = 12 seconds, and 9.4 more make 21400 milliseconds. That
            // is 19.4 seconds into track 1, read as 19. With seek burst a single Play from that
            // point replaces the Seek and Play pair.
            Click(music->FastScanAhead);
            break;
        case Call::ScanBack:
            // The step back is longer than the one ahead: 12000 - 720 = 11280 milliseconds, which
            // is 1.2 times the interval. The target therefore lies before track 1 begins at 2000.
            Click(music->FastScanBack);
            break;
        // In a programme, Next stops and then plays entry 2 without an end point, as it is the
        // last one, and Prev plays entry 1 up to track 2. In a range both buttons send the bar's
        // own action.
        case Call::Next:
            press(SoundBar::Button::Next);
            break;
        case Call::Prev:
            press(SoundBar::Button::Prev);
            break;
        case Call::ScanForwardMenu:
            music->menus.DoPushScanForward->trigger();
            break;
        }
        // Taken before any more time passes, because the polls below may send commands of their
        // own, such as the hand-over to the next entry.
        EXPECT_EQ(takeCommands(), c.commands);
        EXPECT_EQ(device->Mode(), kModePlaying);
        EXPECT_EQ(deviceTrack(), c.track);
        EXPECT_EQ(deviceSecondsIntoTrack(), c.seconds);

        // Time passes in steps of at most one tick, because the hand-over between entries happens
        // in the polls and one long jump could pass over it. The last step is cut short so that
        // the steps add up to exactly runMs.
        for (int ms = 0; ms < c.runMs; ms += kTickMs)
            poll(std::min(kTickMs, c.runMs - ms));
        EXPECT_EQ(device->Mode(), kModePlaying);
        EXPECT_EQ(deviceTrack(), c.trackAfter);
        EXPECT_EQ(deviceSecondsIntoTrack(), c.secondsAfter);
        EXPECT_EQ(text(music->Status).toStdString(), c.statusAfter);
        EXPECT_EQ(text(music->CurrentTrack).toStdString(), std::to_string(c.trackAfter));
        music.reset();
    }
}

// The full stop rewinds through the Prev handler; the status must still show the state the
// stop leaves, never "SCAN BACK" while nothing scans: at start-up, on Stop and after a programme.
TEST_F(MusicTest, TheFullStopShowsTheStateItLeavesNotScanBack)
{
    startWithDisc();
    // No poll comes before this check or the two like it below, since a poll would set the status
    // anew and hide a leftover SCAN BACK.
    EXPECT_EQ(text(music->Status), "PAUSED") << "right after the start-up's full stop";

    press(SoundBar::Button::Play);
    s.clock.advance(20'000);
    poll();
    press(SoundBar::Button::Stop);
    EXPECT_EQ(text(music->Status), "PAUSED") << "right after Stop while playing";

    music.reset();
    // The second start has no disc to rewind, so here the full stop must leave the text for an
    // open drawer.
    startEmpty();
    EXPECT_EQ(text(music->Status), "INSERT CD") << "right after starting with the drawer open";
}

// The Prev button itself still announces its step.
TEST_F(MusicTest, PrevWhileHaltedStillShowsScanBack)
{
    startWithDisc();
    // Moves to track 2 first, so that Prev has a track to go back to.
    press(SoundBar::Button::Next);
    press(SoundBar::Button::Prev);
    // Read straight after the press, as the next poll would turn it into PAUSED.
    EXPECT_EQ(text(music->Status), "SCAN BACK");
}

} // namespace
} // namespace vantrak
