/*
 * Drives the fast-scan buttons, the scan lock and the scan interval dialog through a PlayerRig and
 * checks the commands, positions and readouts that come out. With scan lock off a press makes one
 * step and no events run; with it on, the click does not return until something ends the scan. A
 * test must therefore install its script with duringTheLoop before it clicks: the script runs from
 * the event pump inside that click, where it moves the clock, runs ticks and ends the scan. Seek
 * targets are read from the rig's command log, from a mark taken after the setup.
 */
#include "platform/ui/picturestrip.h"
#include "player/scanstep.h"
#include "player/ui/pictures.h"
#include "player/ui/playerrig.h"
#include "player/ui/scandialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace vantrak {
namespace {

constexpr double kFrameMs = 1000.0 / kFramesPerSecond;
// How much time one pass of a scripted scan loop takes, and how often the tick runs in it.
constexpr std::int64_t kPassMs = 100;
// Five passes of 100 ms make a tick every 500 ms of scripted time.
constexpr int kPassesPerTick = 5;
// The limit is 1000 × 100 ms, or 100 s of scripted time; the scripted ends come by pass 19 at the
// latest.
constexpr int kRunawayPasses = 1000;

// The stored length is 940 ms for each nominal second: 10 × 940 = 9400 here and 5 × 940 = 4700
// below.
const char* const kTenSeconds = "[Scanning]\nLength=9400\n";
const char* const kFiveSeconds = "[Scanning]\nLength=4700\n";

// Halted by the user (paused) at ms of disc time.
void pauseAt(PlayerRig& rig, std::int32_t ms)
{
    // Playing starts first and the position is read afterwards, so only the distance still missing
    // is polled. The last poll gives the tick a chance to show the pause; the halted disc does not
    // move in it.
    rig.play();
    rig.poll(ms - rig.devicePositionMs());
    rig.press(SoundBar::Button::Pause);
    rig.poll(500);
}

// The targets of the seeks issued since the mark, in ms.
std::vector<long> seekTargets(const PlayerRig& rig, std::size_t from)
{
    std::vector<long> targets;
    for (std::size_t i = from; i < rig.commands.size(); ++i) {
        // The trailing space keeps out commands whose names merely begin with Seek, and the number
        // starts right behind it, at index 5.
        if (rig.commands[i].rfind("Seek ", 0) == 0)
            targets.push_back(std::stol(rig.commands[i].substr(5)));
    }
    return targets;
}

// What the user and the clock do while an automatic scan runs: each pass takes kPassMs, the
// tick and the status update run every kPassesPerTick passes, and at pass `endAt` the test
// ends the scan its own way.
void duringTheLoop(PlayerRig& rig, int endAt, std::function<void()> end)
{
    // The handler keeps a reference to the rig, so the rig must outlive the scan; endAt and end
    // are copied. The clock moves before the tick, so the tick sees the new time, and end runs
    // after the tick when both fall in the same pass.
    rig.s.events.onPump = [&rig, endAt, end](int call) {
        rig.s.clock.advance(kPassMs);
        if (call % kPassesPerTick == 0)
            rig.poll(0);
        if (call == endAt)
            end();
        // Without this a scan that misses its end would loop on and hang the test run; clearing
        // ScanLockOn lets it finish as a failure.
        if (call > kRunawayPasses) {
            ADD_FAILURE() << "the scan did not end";
            rig.music->player().ScanLockOn = false;
        }
    };
}

TEST(FastScanStep, OneStepWithScanLockOff)
{
    struct Case {
        const char* name;
        const char* settings;
        bool playing;
        bool ahead;
        std::int32_t from, to;
        // Whether the counter changes before the next tick; in the table only the halted player
        // with SeekBurst on does so.
        bool readoutsAtOnce;
    };
    // Ahead adds the interval: 62000 + 9400 = 71400. Back takes off a further 1880 ms: 62000 -
    // 4700 - 1880 = 55420. With interval 0 ahead stays put and back still moves by the 1880, to
    // 60120.
    const Case kCases[] = {
        { "ahead_playing", kTenSeconds, true, true, 62000, 71400, false },
        { "ahead_playing_burst", "[Scanning]\nLength=9400\n[Timing]\nSeekBurst=-1\n", true, true,
            62000, 71400, false },
        { "back_halted", kFiveSeconds, false, false, 62000, 55420, false },
        { "back_halted_burst", "[Scanning]\nLength=4700\n[Timing]\nSeekBurst=-1\n", false, false,
            62000, 55420, true },
        { "ahead_interval_0", "", false, true, 62000, 62000, false },
        { "back_interval_0", "", false, false, 62000, 60120, false },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig(tenTracks(), c.settings);
        pauseAt(rig, c.from);
        if (c.playing) {
            rig.play();
            rig.s.clock.advance(-500); // back to the same start, for the arithmetic
        }
        // The table's positions serve as a distance only, c.to - c.from, added to where the disc
        // really stands.
        const std::int32_t start = rig.devicePositionMs();
        const QString counterBefore = rig.music->Counter->text();

        PictureControl* button = c.ahead ? rig.music->FastScanAhead : rig.music->FastScanBack;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &press);
        EXPECT_EQ(button->picture(), c.ahead ? kScanAheadPressed : kScanBackPressed);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &release);

        EXPECT_NEAR(rig.devicePositionMs(), start + (c.to - c.from), kFrameMs);
        EXPECT_EQ(rig.device->Mode(), c.playing ? kModePlaying : kModeStopped);
        EXPECT_EQ(rig.device->TimeFormat(), kTimeFormatTmsf);
        EXPECT_EQ(button->picture(), c.ahead ? kScanAheadNormal : kScanBackNormal);
        EXPECT_EQ(rig.music->Status->text(), c.ahead ? "FAST SCAN AHEAD" : "FAST SCAN BACK");
        EXPECT_EQ(rig.music->Counter->text() != counterBefore, c.readoutsAtOnce);
        EXPECT_EQ(rig.s.events.calls(), 0) << "a single step lets no events run";

        // The scan's status lasts until the next tick, which puts the ordinary one back; a playing
        // disc has also moved on by the 500 ms polled.
        rig.poll(500);
        if (c.playing) {
            EXPECT_EQ(rig.music->Status->text(), "PLAYING");
            EXPECT_NEAR(rig.devicePositionMs(), start + (c.to - c.from) + 500, kFrameMs);
        } else {
            EXPECT_EQ(rig.music->Status->text(), "PAUSED");
        }
    }
}

TEST(ScanLock, TheButtonTogglesItsCaption)
{
    // The full stop of the load switches scan lock off, which already writes the off caption;
    // a disc found playing is left alone and the first caption stays.
    PlayerRig halted;
    EXPECT_EQ(halted.music->ScanLock->text(), "Scan L&ock Is Off");
    PlayerRig playing(tenTracks(), "", true);
    EXPECT_EQ(playing.device->Mode(), kModePlaying);
    EXPECT_EQ(playing.music->ScanLock->text(), "Scan L&ock Off");

    for (const char* caption : { "Scan L&ock Is On", "Scan L&ock Is Off", "Scan L&ock Is On" }) {
        SCOPED_TRACE(caption);
        halted.music->ScanLock->click();
        EXPECT_EQ(halted.music->ScanLock->text(), QLatin1String(caption));
        // The std::string makes this a comparison of characters; two const char pointers would
        // compare addresses.
        EXPECT_EQ(halted.music->player().ScanLockOn, caption == std::string("Scan L&ock Is On"));
    }
}

TEST(ScanLock, AutomaticScanRunsAcrossTicksUntilEnded)
{
    struct Case {
        const char* name;
        // end runs inside the scan loop, from the event pump; check runs once the click that
        // started the scan has returned.
        std::function<void(PlayerRig&)> end;
        std::function<void(PlayerRig&)> check;
    };
    const Case kCases[] = {
        { "scan_lock_button", [](PlayerRig& r) { r.music->ScanLock->click(); },
            [](PlayerRig& r) { EXPECT_EQ(r.device->Mode(), kModePlaying); } },
        { "same_button_again", [](PlayerRig& r) { Click(r.music->FastScanAhead); },
            [](PlayerRig& r) { EXPECT_EQ(r.device->Mode(), kModePlaying); } },
        // The control's own press: Play's face is off while the scan runs.
        { "play", [](PlayerRig& r) { r.music->Sound->press(SoundBar::Button::Play); },
            [](PlayerRig& r) {
                EXPECT_EQ(r.device->Mode(), kModePlaying);
                EXPECT_TRUE(r.music->player().Playing);
            } },
        { "stop",
            [](PlayerRig& r) {
                r.press(SoundBar::Button::Stop);
                // Pass 19 is not a multiple of 5 and has no tick of its own, so one is run here
                // without moving the clock.
                r.poll(0);
            },
            [](PlayerRig& r) {
                // Stopped at the start of the disc, not one step past it.
                EXPECT_EQ(r.device->Mode(), kModeStopped);
                EXPECT_EQ(r.devicePositionTmsf(), PackTmsf(1, 0, 0, 0));
                EXPECT_EQ(r.music->Status->text(), "PAUSED");
            } },
        { "standby",
            [](PlayerRig& r) {
                r.music->options().SuppressMessages = true;
                Click(r.music->StandbyLight);
            },
            [](PlayerRig& r) {
                EXPECT_TRUE(r.music->player().StandbyActive);
                EXPECT_EQ(r.device->Mode(), kModeStopped);
                EXPECT_EQ(r.music->Status->text(), "STANDBY MODE");
            } },
    };
    // A pass at which a step is due, so a scan that went on after the end would show.
    constexpr int kEndAt = 19;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig(tenTracks(), kTenSeconds);
        rig.play();
        rig.music->ScanLock->click();
        const std::size_t mark = rig.commands.size();
        int ticksSeen = 0;
        const QString counter = rig.music->Counter->text();
        duringTheLoop(rig, kEndAt, [&] { c.end(rig); });
        // The handler is copied before it is replaced, so the wrapper can still call it; the
        // wrapper runs it first and then sees the readouts the tick has written.
        auto onTick = rig.s.events.onPump;
        rig.s.events.onPump = [&](int call) {
            onTick(call);
            if (call % kPassesPerTick == 0 && call < kEndAt
                && rig.music->Counter->text() != counter)
                ++ticksSeen;
        };

        Click(rig.music->FastScanAhead);

        EXPECT_FALSE(rig.music->player().ScanLockOn);
        EXPECT_EQ(rig.music->ScanLock->text(), "Scan L&ock Is Off");
        EXPECT_EQ(rig.music->FastScanAhead->picture(), kScanAheadNormal);
        EXPECT_EQ(rig.device->TimeFormat(), kTimeFormatTmsf);
        EXPECT_GE(rig.s.events.calls(), kEndAt);
        // Ticks before pass 19 fall on 5, 10 and 15, so all three must have found the counter
        // changed from its starting text.
        EXPECT_GE(ticksSeen, 3) << "the readouts followed the scan while it ran";
        // A step every 300 ms of clock: 9.4 s on, plus what the disc played meanwhile.
        const auto targets = seekTargets(rig, mark);
        // Nineteen passes are 1900 ms, room for six steps of 300 ms. Only the first six targets
        // are compared, as ending the scan can add seeks of its own.
        ASSERT_GE(targets.size(), 6u);
        for (std::size_t i = 1; i < 6; ++i)
            EXPECT_NEAR(targets[i] - targets[i - 1], 9400 + kScanFragmentMs, 2 * kFrameMs);
        c.check(rig);
    }
}

TEST(ScanLock, CloseIsRefusedOnceWhileAutoScanning)
{
    PlayerRig rig(tenTracks(), kTenSeconds);
    rig.play();
    rig.music->ScanLock->click();
    rig.s.boxes.answer(kIdOk);
    // Starts as true so that the test also fails if the script never gets to call close.
    bool closed = true;
    // Pass 4 comes before the first tick at 5. The scan has to stop within two more passes, as the
    // limit of 6 below demands.
    duringTheLoop(rig, 4, [&] { closed = rig.music->close(); });

    Click(rig.music->FastScanAhead);

    EXPECT_FALSE(closed);
    EXPECT_FALSE(rig.ended);
    EXPECT_TRUE(rig.music->isVisible());
    ASSERT_EQ(rig.s.boxes.shown().size(), 1u);
    EXPECT_TRUE(rig.s.boxes.shown()[0].text.startsWith("The player was Auto-Scanning."));
    EXPECT_EQ(rig.s.boxes.shown()[0].style, kMbIconCritical);
    EXPECT_FALSE(rig.music->player().ScanLockOn);
    EXPECT_FALSE(rig.music->player().ScanStopRequested) << "the loop took the request";
    EXPECT_LE(rig.s.events.calls(), 6);
    EXPECT_EQ(rig.device->Mode(), kModePlaying) << "standard play resumed";

    // The second close goes ahead.
    rig.s.boxes.answer(kIdYes);
    // The scan is over, so close now asks about the playing disc; the Yes queued above answers it.
    EXPECT_TRUE(rig.music->close());
    EXPECT_TRUE(rig.ended);
    EXPECT_EQ(rig.s.boxes.shown().back().text,
        "Do you want the CD to keep playing after Vantrak closes?");
}

TEST(ScanLock, PrevScansBackBySeeksOnly)
{
    struct Case {
        const char* name;
        bool playing;
    };
    for (const auto& c : { Case { "halted", false }, Case { "playing", true } }) {
        SCOPED_TRACE(c.name);
        PlayerRig rig(tenTracks(), kFiveSeconds);
        pauseAt(rig, 120000);
        if (c.playing)
            rig.play();
        rig.music->ScanLock->click();
        const std::size_t mark = rig.commands.size();
        duringTheLoop(rig, 12, [&] { rig.music->ScanLock->click(); });

        rig.press(SoundBar::Button::Prev);

        const auto targets = seekTargets(rig, mark);
        ASSERT_GE(targets.size(), 3u);
        for (std::size_t i = 1; i < targets.size(); ++i) {
            // No 1880 ms compensation; a playing disc also plays on between the seeks.
            EXPECT_NEAR(targets[i] - targets[i - 1], c.playing ? -4700 + kScanFragmentMs : -4700,
                2 * kFrameMs);
        }
        // No other command may go out, so a halted disc stays halted and a playing one goes on
        // without a new play command.
        for (std::size_t i = mark; i < rig.commands.size(); ++i) {
            EXPECT_EQ(rig.commands[i].rfind("Seek", 0), 0u) << rig.commands[i];
        }
        EXPECT_EQ(rig.device->Mode(), c.playing ? kModePlaying : kModeStopped);
        EXPECT_EQ(rig.device->TimeFormat(), kTimeFormatTmsf);
        EXPECT_FALSE(rig.music->player().ScanLockOn);
    }
}

TEST(ScanLockInterval, TheDialogSetsTheInterval)
{
    struct Case {
        const char* name;
        const char* settings;
        std::function<void(Scan&)> script;
        long interval;
    };
    // Intervals are stored at 940 ms a second: 18800 / 940 = 20, and Five gives 14100 / 940 = 15.
    // Text without digits gives 0, and Cancel keeps the 9400 although One was clicked.
    const Case kCases[] = {
        { "twenty_seconds_kept", "[Scanning]\nLength=18800\n",
            [](Scan& d) {
                EXPECT_TRUE(d.Other->isChecked());
                EXPECT_EQ(d.OtherTime->text(), "20");
                d.OK->click();
            },
            18800 },
        { "letters_only", "[Scanning]\nLength=9400\n",
            [](Scan& d) {
                d.Other->click();
                d.OtherTime->setText("abc");
                d.OK->click();
            },
            0 },
        { "preset", "",
            [](Scan& d) {
                d.Five->click();
                d.OK->click();
            },
            14100 },
        { "cancel", "[Scanning]\nLength=9400\n",
            [](Scan& d) {
                d.One->click();
                d.Cancel->click();
            },
            9400 },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig(tenTracks(), c.settings);
        // The cast holds because the script is registered for the dialog named Scan. It runs while
        // trigger is showing the dialog, so it must be in place beforehand.
        rig.s.dialogs.script("Scan", [&](QDialog& d) { c.script(static_cast<Scan&>(d)); });
        rig.music->menus.DoScanLockInt->trigger();
        EXPECT_EQ(rig.music->options().ScanLockInterval, c.interval);
        EXPECT_FALSE(rig.s.pointer.isBusy());
    }
}

// No enabled state on the scan buttons: over an empty drive a press, a release and an automatic
// scan run as ever, and the drive ignores what it is told.
TEST(FastScanStep, AnEmptyDriveIgnoresTheSteps)
{
    struct Case {
        const char* name;
        bool ahead;
        bool scanLock;
    };
    constexpr Case kCases[] = {
        { "ahead", true, false },
        { "back", false, false },
        { "ahead_scan_lock", true, true },
        { "back_scan_lock", false, true },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig(std::nullopt, kTenSeconds);
        ASSERT_EQ(rig.device->Mode(), kModeOpen);
        PictureControl* button = c.ahead ? rig.music->FastScanAhead : rig.music->FastScanBack;
        ASSERT_EQ(button->picture(), c.ahead ? kScanAheadDisabled : kScanBackDisabled);
        if (c.scanLock) {
            rig.music->ScanLock->click();
            // Pass 7 comes after the tick at pass 5, so the scan has lived through one tick on the
            // empty drive.
            duringTheLoop(rig, 7, [&] { rig.music->ScanLock->click(); });
        }
        const std::size_t mark = rig.commands.size();

        Click(button);

        EXPECT_GT(rig.commands.size(), mark) << "the commands went to the drive";
        EXPECT_EQ(rig.device->Mode(), kModeOpen);
        EXPECT_EQ(rig.device->TimeFormat(), kTimeFormatTmsf);
        EXPECT_FALSE(rig.music->player().ScanLockOn);
        // During an automatic scan the tick runs too, and tells of the empty drive.
        if (!c.scanLock) {
            EXPECT_EQ(rig.music->Status->text(), c.ahead ? "FAST SCAN AHEAD" : "FAST SCAN BACK");
        }
        rig.poll(500);
        EXPECT_EQ(button->picture(), c.ahead ? kScanAheadDisabled : kScanBackDisabled);
    }
}

} // namespace
} // namespace vantrak
