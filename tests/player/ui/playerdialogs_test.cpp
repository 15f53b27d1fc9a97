/*
 * Opens the track, seek burst and sensitivity dialogs from the Player's main window and checks
 * what they leave behind in the drive, the readouts, the options and the menus. A test builds a
 * PlayerRig and queues a script under the dialog's name, then clicks the button or triggers the
 * menu item that opens it; the script plays the user's part while that call is still running.
 * Simulated time passes through poll(), in milliseconds, so positions and counters can be compared
 * exactly. Scripts and message box answers therefore have to be queued before the action that
 * needs them.
 */
#include "player/ui/chgtrackdialog.h"
#include "player/ui/playerrig.h"
#include "player/ui/seeksetdialog.h"
#include "player/ui/sensdialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// In the settings file -1 means on. Without this line the option starts off, which is what the
// first caption in the SeekBurst test relies on.
const char* const kSeekBurst = "[Timing]\nSeekBurst=-1\n";

// Queues the answer for the next track dialog: type the track, press OK. The cast is unchecked and
// relies on the name "ChgTrack" selecting a dialog of that type.
void scriptChgTrack(PlayerRig& rig, const char* where)
{
    // The lambda runs later, when the dialog opens, and holds the bare pointer, so the text has to
    // live until then; the callers pass string literals.
    rig.s.dialogs.script("ChgTrack", [where](QDialog& d) {
        auto& dialog = static_cast<ChgTrack&>(d);
        dialog.Where->setText(QLatin1String(where));
        dialog.OK->click();
    });
}

// Moves a paused disc to track 4 in both seek burst settings. The drive ends in the same place
// either way; what differs is whether the readouts follow at once.
TEST(ChangeTrack, HaltedDiscGoesToTheTrackStart)
{
    struct Case {
        const char* name;
        const char* settings;
        const char* currentTrack;
        const char* counter;
    };
    // Paused half a minute into track 1, the counter showing the track's elapsed time.
    const Case kCases[] = {
        { "seek", "[Position]\nElapsed=2\n", "1", "00:30" },
        { "seek_burst_refreshes_the_readouts", "[Position]\nElapsed=2\n[Timing]\nSeekBurst=-1\n",
            "4", "00:00" },
    };
    // play() already lets 500 ms pass, so 29500 more make the 30 s behind "00:30". The 500 ms
    // polled after the pause must not add to the counter.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig(tenTracks(), c.settings);
        rig.play();
        rig.poll(29500);
        rig.press(SoundBar::Button::Pause);
        rig.poll(500);
        ASSERT_EQ(rig.music->Counter->text(), "00:30");
        scriptChgTrack(rig, "4");
        // The click returns after the dialog has been scripted and closed, so the checks below see
        // the finished move.
        rig.music->GoToIt->click();

        EXPECT_EQ(rig.devicePositionTmsf(), PackTmsf(4, 0, 0, 0));
        EXPECT_EQ(rig.device->Mode(), kModeStopped);
        // Without seek burst the readouts keep the old place, track 1 at 00:30, although the drive
        // already stands at track 4. With it they show 4 and 00:00 without waiting for another
        // tick.
        EXPECT_EQ(rig.music->CurrentTrack->text(), QLatin1String(c.currentTrack));
        EXPECT_EQ(rig.music->Counter->text(), QLatin1String(c.counter));
        EXPECT_EQ(rig.music->player().GoToTrackNumber, 4);
        EXPECT_FALSE(rig.s.pointer.isBusy());

        // The next opening starts from the track chosen.
        rig.s.dialogs.script("ChgTrack",
            [](QDialog& d) { EXPECT_EQ(static_cast<ChgTrack&>(d).Where->text(), "4"); });
        // The menu item opens the dialog this time, where the button did before: both lead to the
        // same one, and both start from GoToTrackNumber.
        rig.music->menus.DoGoToIt->trigger();
    }
}

// On a playing disc the jump is a seek followed by a new play command, and it cancels the running
// programme, which would otherwise go on choosing tracks.
TEST(ChangeTrack, PlayingDiscPlaysOnFromTheTrackAndTheProgrammeIsAbandoned)
{
    PlayerRig rig;
    rig.play();
    auto& programme = rig.music->programme();
    // The programme is put under way by setting its fields directly. The index starts at 2 so that
    // a reset to -1 can be told from one left untouched.
    programme.ProgrammeActive = true;
    programme.RandomProgramme = true;
    programme.ProgrammeIndex = 2;
    scriptChgTrack(rig, "4");

    rig.music->menus.DoGoToIt->trigger();

    // The iterator arithmetic below needs at least two commands. Comparing just the last two keeps
    // the commands sent while loading and starting play out of the test.
    ASSERT_GE(rig.commands.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(rig.commands.end() - 2, rig.commands.end()),
        (std::vector<std::string> { "Seek 4", "Play" }));
    EXPECT_FALSE(programme.ProgrammeActive);
    EXPECT_FALSE(programme.RandomProgramme);
    EXPECT_EQ(programme.ProgrammeIndex, -1);
    rig.poll(2000);
    EXPECT_EQ(rig.device->Mode(), kModePlaying);
    // The fields are track, minute, second and frame: two seconds of play after the seek put the
    // drive at 0:02 of track 4.
    EXPECT_EQ(rig.devicePositionTmsf(), PackTmsf(4, 0, 2, 0));
    EXPECT_EQ(rig.music->CurrentTrack->text(), "4");
}

// Track 12 on a ten-track disc brings up an error box and leaves the dialog open, with its field
// back at 1 and selected for retyping. The script then has to press Cancel to get out.
TEST(ChangeTrack, ATrackBeyondTheDiscIsRefused)
{
    PlayerRig rig;
    // The error box appears inside the OK click, while the dialog is still up, so its answer is
    // queued before anything opens.
    rig.s.boxes.answer(kIdOk);
    rig.s.dialogs.script("ChgTrack", [&](QDialog& d) {
        auto& dialog = static_cast<ChgTrack&>(d);
        dialog.Where->setText("12");
        dialog.OK->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Where->text(), "1");
        EXPECT_EQ(dialog.Where->selectedText(), "1");
        dialog.Cancel->click();
    });
    // Counted before the dialog opens, so that a command sent at any point of the refused choice
    // would show as a difference.
    const auto commands = rig.commands.size();

    rig.music->GoToIt->click();

    ASSERT_EQ(rig.s.boxes.shown().size(), 1u);
    EXPECT_EQ(rig.s.boxes.shown()[0].text, "You must pick a track from between 1 and 10!");
    EXPECT_EQ(rig.s.boxes.shown()[0].style, kMbIconCritical);
    EXPECT_EQ(rig.commands.size(), commands) << "the drive was not touched";
    EXPECT_EQ(rig.music->player().GoToTrackNumber, 1);
}

// Seeks on a player that is stopped rather than paused. The move has to set Paused, and the
// following tick must leave the drive at the start of track 4.
TEST(ChangeTrack, AStoppedPlayerIsMarkedPausedSoTheTickDoesNotRewind)
{
    PlayerRig rig(tenTracks(), kSeekBurst);
    // Clearing the flag by hand makes the halted player read as STOPPED; poll(0) refreshes the
    // status without letting time pass.
    rig.music->player().Paused = false;
    rig.poll(0);
    ASSERT_EQ(rig.music->Status->text(), "STOPPED");
    scriptChgTrack(rig, "4");

    rig.music->GoToIt->click();
    EXPECT_TRUE(rig.music->player().Paused);
    EXPECT_EQ(rig.music->Status->text(), "PAUSED");
    rig.poll(1000);
    EXPECT_EQ(rig.devicePositionTmsf(), PackTmsf(4, 0, 0, 0));
}

// One window goes through all four steps, so the caption of a step shows what the step before it
// left in the option.
TEST(SeekBurst, TheDialogSetsTheCheckAndTheFlag)
{
    struct Step {
        const char* caption;
        const char* button;
        bool after;
    };
    // After each choice comes a Cancel, which has to keep the state just set: on stays on in the
    // second step, off stays off in the fourth.
    constexpr Step kSteps[] = {
        { "SEEK BURST IS PRESENTLY SET OFF!", "BurstOn", true },
        { "SEEK BURST IS PRESENTLY SET ON!", "Cancel", true },
        { "SEEK BURST IS PRESENTLY SET ON!", "BurstOff", false },
        { "SEEK BURST IS PRESENTLY SET OFF!", "Cancel", false },
    };
    PlayerRig rig;
    QAction* item = rig.music->menus.DoSeekBurst;
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.button);
        rig.s.dialogs.script("SeekSet", [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QLatin1String(s.caption));
            d.findChild<QPushButton*>(QLatin1String(s.button))->click();
        });
        // Triggering a checkable action flips its check by itself. The Cancel steps therefore also
        // show that the check ends up matching the option and not the click.
        item->trigger();
        EXPECT_EQ(item->isChecked(), s.after);
        EXPECT_EQ(rig.music->options().SeekBurstOn, s.after);
    }
}

// Follows a pair of intervals from the settings file through the dialog to the two places that use
// it, and checks that the menu caption names the pair in force.
TEST(Sensitivity, TheDialogSetsBothIntervalsAndTheMenuCaption)
{
    struct Case {
        const char* name;
        const char* settings;
        std::function<void(Sens&)> script;
        int timer, update;
        const char* caption;
    };
    // The caption depends on both values together: 450 and 1200 are Medium, but 460 and 1200 are
    // User Defined. Sliders moved by hand to 750 and 1950 count as Low, the same as the preset
    // button. With no setting the pair is 750 and 1950, which is why "cancel" ends there after
    // High was pressed.
    const Case kCases[] = {
        { "medium", "",
            [](Sens& d) {
                d.Medium->click();
                d.OK->click();
            },
            450, 1200, "&Player Sensitivity (Now Medium)..." },
        { "user_value", "",
            [](Sens& d) {
                d.Medium->click();
                d.scroll1->setValue(460);
                d.OK->click();
            },
            460, 1200, "&Player Sensitivity (Now User Defined)..." },
        { "sliders_to_the_low_pair", "[Timing]\nSensitivity=250\nSensitivity 2=500\n",
            [](Sens& d) {
                d.scroll1->setValue(750);
                d.Scroll2->setValue(1950);
                d.OK->click();
            },
            750, 1950, "&Player Sensitivity (Now Low)..." },
        { "cancel", "",
            [](Sens& d) {
                d.High->click();
                d.Cancel->click();
            },
            750, 1950, "&Player Sensitivity (Now Low)..." },
        // A hand-edited file: the bars open at their ends, and only OK takes those values.
        { "out_of_range_cancel", "[Timing]\nSensitivity=5000\nSensitivity 2=9000\n",
            [](Sens& d) {
                EXPECT_EQ(d.scroll1->value(), 1000);
                EXPECT_EQ(d.Scroll2->value(), 2000);
                d.Cancel->click();
            },
            5000, 9000, "&Player Sensitivity (Now User Defined)..." },
        { "out_of_range_ok", "[Timing]\nSensitivity=5000\nSensitivity 2=9000\n",
            [](Sens& d) { d.OK->click(); }, 1000, 2000,
            "&Player Sensitivity (Now User Defined)..." },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig(tenTracks(), c.settings);
        rig.s.dialogs.script("Sens", [&](QDialog& d) { c.script(static_cast<Sens&>(d)); });
        rig.music->menus.DoSensitivity->trigger();
        // The first value of the pair is the main window's tick interval, the second the sound
        // bar's update interval.
        EXPECT_EQ(rig.music->Timer1->interval(), c.timer);
        EXPECT_EQ(rig.music->Sound->updateInterval(), c.update);
        EXPECT_EQ(rig.music->menus.DoSensitivity->text(), QLatin1String(c.caption));
    }
}

} // namespace
} // namespace vantrak
