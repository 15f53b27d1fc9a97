/*
 * Puts the Player into standby and takes it out again, by the lamp or by menu items, and checks
 * the drive, the look of the window, the blinking lamp and the keyboard. Going in halts the disc,
 * closes the open panels, disables most controls and slows the tick to one second; coming out
 * restores them and may resume play. Unless messages are suppressed, going in asks first, so the
 * answer is queued before the click. Time advances through poll(), apart from one test that calls
 * the blink directly.
 */
#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/picturestrip.h"
#include "player/ui/pictures.h"
#include "player/ui/playerrig.h"
#include "shell/settings.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// The application's shortcut map, as a real key press meets it first (exported by Qt Gui).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
    Qt::KeyboardModifiers mods, const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace vantrak {
namespace {

// One disc frame in milliseconds, the tolerance for comparing drive positions given in
// milliseconds.
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;
// Switches off the restart after standby, which is on when the settings say nothing.
const char* const kAutoRestartOff = "[Standby]\nAutoS=0\n";

// Reads the colour through the widget's own foreground role, so it works whichever role the widget
// draws its text with. The result has blue in the high byte: 0xFFFF00 is cyan and 0x00FFFF is
// yellow.
std::uint32_t foreColorOf(const QWidget* widget)
{
    return bgrFromColor(widget->palette().color(widget->foregroundRole()));
}

// Checks the whole window in one of its two states, so a control left behind in either direction
// is caught. Outside standby it expects the buttons of a halted player. That holds even when play
// has just been resumed, because the caller checks before the next tick has updated them.
void expectLook(PlayerRig& rig, bool standby)
{
    auto& m = *rig.music;
    for (QLabel* readout : { m.CurrentTrack, m.ReadOut, m.Status, m.Counter }) {
        SCOPED_TRACE(readout->objectName().toStdString());
        EXPECT_EQ(foreColorOf(readout), standby ? 0xC0C0C0u : 0xFFFF00u);
    }
    for (QLabel* line : { m.TitleName, m.ArtistName, m.SongTitle, m.TotalTime }) {
        SCOPED_TRACE(line->objectName().toStdString());
        EXPECT_EQ(foreColorOf(line), standby ? 0x000000u : 0x00FFFFu);
    }
    EXPECT_EQ(m.Elapsed->isHidden(), standby);
    for (QMenu* menu :
        { m.menus.DoFile, m.menus.DoWinActions, m.menus.DoPlayer, m.menus.DoSettings }) {
        SCOPED_TRACE(menu->objectName().toStdString());
        EXPECT_EQ(menu->menuAction()->isEnabled(), !standby);
    }
    // Help stays usable during standby, unlike the four menus above.
    EXPECT_TRUE(m.menus.DoHelp->menuAction()->isEnabled());
    QWidget* const controls[]
        = { m.Slider, m.ScanLock, m.Volume, m.DropDown, m.FastScanBack, m.FastScanAhead };
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->isEnabled(), !standby);
    }
    // The way out through the menu is offered during standby alone, together with its separator.
    EXPECT_EQ(m.menus.LastSep->isVisible(), standby);
    EXPECT_EQ(m.menus.DoStandbyOff->isVisible(), standby);
    EXPECT_EQ(m.FastScanBack->picture(), standby ? kScanBackDisabled : kScanBackNormal);
    EXPECT_EQ(m.FastScanAhead->picture(), standby ? kScanAheadDisabled : kScanAheadNormal);
    const auto buttons = m.Sound->transportButtons();
    EXPECT_EQ(buttons, standby ? kButtonsOff : kButtonsHalted);
}

// Follows one full standby from a playing disc. Both cases return to the place where play stopped;
// the auto restart option decides whether the disc then plays on or stays paused.
TEST(Standby, WhilePlayingPausesAndResumesWithAutoRestart)
{
    struct Case {
        const char* name;
        const char* settings;
        bool resumes;
    };
    const Case kCases[] = {
        { "auto_restart_on", "", true },
        { "auto_restart_off", kAutoRestartOff, false },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig(tenTracks(), c.settings);
        rig.play();
        // With the 500 ms from play() the disc is 60.5 s into track 1, so the counter reads 01:00.
        rig.poll(60000);
        // Kept from before standby, whose tick runs at 1000 ms, to check that leaving brings the
        // old interval back.
        const int interval = rig.music->Timer1->interval();
        rig.s.boxes.answer(kIdYes);

        Click(rig.music->StandbyLight);

        ASSERT_EQ(rig.s.boxes.shown().size(), 1u);
        const auto& box = rig.s.boxes.shown()[0];
        EXPECT_EQ(box.text, "Pause Player And Put It Into Standby Mode?");
        EXPECT_EQ(box.title, "GO TO STANDBY MODE?");
        EXPECT_EQ(box.style, kMbYesNo | kMbIconQuestion);
        EXPECT_TRUE(rig.music->player().StandbyActive);
        EXPECT_EQ(rig.device->Mode(), kModeStopped);
        // Taken while the drive is halted, as the reference for both checks after standby: no
        // movement at the moment of leaving, then 500 ms of play or none.
        const std::int32_t paused = rig.devicePositionMs();
        EXPECT_EQ(rig.music->Status->text(), "STANDBY MODE");
        EXPECT_EQ(rig.music->Counter->text(), "01:00") << "the readouts show where play stopped";
        expectLook(rig, true);
        EXPECT_EQ(rig.music->StandbyLight->picture(), kLampLit);
        EXPECT_EQ(rig.music->Timer1->interval(), 1000);
        EXPECT_FALSE(rig.s.pointer.isBusy());

        // The tick only blinks the lamp; the status update does nothing.
        for (int cell : { kLampOff, kLampLit, kLampOff }) {
            // Entering standby lit the lamp, so the first one-second tick turns it off.
            rig.poll(1000);
            EXPECT_EQ(rig.music->StandbyLight->picture(), cell);
            EXPECT_EQ(rig.music->Status->text(), "STANDBY MODE");
        }

        rig.music->menus.DoStandbyOff->trigger();

        EXPECT_FALSE(rig.music->player().StandbyActive);
        expectLook(rig, false);
        EXPECT_EQ(rig.music->StandbyLight->picture(), kLampOff);
        EXPECT_EQ(rig.music->Timer1->interval(), interval);
        EXPECT_EQ(rig.device->Mode(), c.resumes ? kModePlaying : kModeStopped);
        // No simulated time has passed since standby ended, so even a resumed disc must still be
        // at the stored position.
        EXPECT_NEAR(rig.devicePositionMs(), paused, kFrameMs);
        rig.poll(500);
        EXPECT_EQ(rig.music->Status->text(), c.resumes ? "PLAYING" : "PAUSED");
        EXPECT_NEAR(rig.devicePositionMs(), paused + (c.resumes ? 500 : 0), kFrameMs);
    }
}

// Auto restart is on here, yet leaving standby starts nothing, because the disc was not playing
// when standby began. The question also leaves out the part about pausing.
TEST(Standby, WhileHaltedNeverStartsPlay)
{
    PlayerRig rig;
    rig.s.boxes.answer(kIdYes);
    rig.music->menus.DoPutPlayerInStandbyMode->trigger();
    EXPECT_EQ(rig.s.boxes.shown().at(0).text, "Put Player In Standby Mode?");
    EXPECT_TRUE(rig.music->player().StandbyActive);

    rig.poll(1000);
    // The lamp works both ways: a click during standby ends it, just as the menu item does.
    Click(rig.music->StandbyLight);
    EXPECT_FALSE(rig.music->player().StandbyActive);
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
    rig.poll(500);
    EXPECT_EQ(rig.music->Status->text(), "PAUSED");
}

// With messages suppressed the question is skipped and standby starts at once, even from play.
// Later tests use the same setting to get into standby without queuing an answer.
TEST(Standby, SuppressedMessagesAskNothing)
{
    PlayerRig rig(tenTracks(), "[Readouts]\nSuppress=-1\n");
    rig.play();
    Click(rig.music->StandbyLight);
    EXPECT_TRUE(rig.s.boxes.shown().empty());
    EXPECT_TRUE(rig.music->player().StandbyActive);
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
}

// Scan lock goes off even when the question is answered with No; play and the rest of the window
// carry on untouched.
TEST(Standby, AnsweringNoOnlySwitchesScanLockOff)
{
    PlayerRig rig;
    rig.play();
    rig.music->ScanLock->click();
    // Counted after scan lock was switched on, so the single extra write allowed below is the
    // caption changing back.
    const long writes = rig.music->writeCount();
    rig.s.boxes.answer(kIdNo);

    Click(rig.music->StandbyLight);

    EXPECT_FALSE(rig.music->player().StandbyActive);
    EXPECT_FALSE(rig.music->player().ScanLockOn);
    EXPECT_EQ(rig.music->ScanLock->text(), "Scan L&ock Is Off");
    EXPECT_EQ(rig.music->writeCount(), writes + 1) << "the scan lock caption, nothing else";
    EXPECT_EQ(rig.device->Mode(), kModePlaying);
}

// Standby folds away the selection area and the locator and has to remember that both were open,
// since leaving brings them back.
TEST(Standby, SelectionAreaAndLocatorCloseAndReopen)
{
    PlayerRig rig(tenTracks(), "[Readouts]\nSuppress=-1\n");
    rig.music->menus.DoSelect->trigger();
    rig.music->menus.DoDrop->trigger();
    ASSERT_TRUE(rig.music->options().SelectionExpanded);
    ASSERT_TRUE(rig.music->player().LocatorDropped);
    // Measured with both panels open, so the final comparison shows that the window regains its
    // full size and not just its panels.
    const int expandedHeight = rig.music->height();

    Click(rig.music->StandbyLight);
    EXPECT_FALSE(rig.music->options().SelectionExpanded);
    EXPECT_FALSE(rig.music->player().LocatorDropped);
    EXPECT_TRUE(rig.music->Frame1->isHidden());
    EXPECT_TRUE(rig.music->Slide->isHidden());
    EXPECT_LT(rig.music->height(), expandedHeight);

    rig.music->menus.DoStandbyOff->trigger();
    EXPECT_TRUE(rig.music->options().SelectionExpanded);
    EXPECT_TRUE(rig.music->player().LocatorDropped);
    EXPECT_FALSE(rig.music->Frame1->isHidden());
    EXPECT_FALSE(rig.music->Slide->isHidden());
    EXPECT_EQ(rig.music->height(), expandedHeight);
}

TEST(Standby, MinimisedCaptionBlinks)
{
    PlayerRig rig(tenTracks(), "[Readouts]\nSuppress=-1\n");
    Click(rig.music->StandbyLight);
    rig.music->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(rig.music->isMinimised());
    std::vector<QString> captions;
    for (int i = 0; i < 3; ++i) {
        // Standby ticks once a second, so each poll covers one blink and the caption is read after
        // it. The second caption keeps its trailing space.
        rig.poll(1000);
        captions.push_back(rig.music->windowTitle());
    }
    EXPECT_EQ(captions,
        (std::vector<QString> {
            "Vantrak 2.0 Standing By", "Vantrak 2.0 ", "Vantrak 2.0 Standing By" }));
}

// The blink keeps the lamp's state itself: each call turns the lamp from what the last one
// (or entering standby) left, and only a minimised window's caption blinks with it.
TEST(Standby, EachBlinkTurnsTheLampAndTheMinimisedCaption)
{
    PlayerRig rig(tenTracks(), "[Readouts]\nSuppress=-1\n");
    Click(rig.music->StandbyLight);
    ASSERT_EQ(rig.music->StandbyLight->picture(), kLampLit);
    const QString shown = rig.music->windowTitle();
    auto& standby = rig.music->standby();

    // Calling the blink directly takes the timer out of the test: one call is one change of the
    // lamp.
    standby.blinkStandby();
    EXPECT_EQ(rig.music->StandbyLight->picture(), kLampOff);
    EXPECT_EQ(rig.music->windowTitle(), shown) << "a window in sight keeps its caption";

    rig.music->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(rig.music->isMinimised());
    struct Step {
        int lamp;
        const char* caption;
    };
    constexpr Step kSteps[] = {
        { kLampLit, "Vantrak 2.0 Standing By" },
        { kLampOff, "Vantrak 2.0 " },
        { kLampLit, "Vantrak 2.0 Standing By" },
    };
    // The window is now minimised and the lamp is off from the call above, so the first step
    // lights it and the caption has to blink in step with it.
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.caption);
        standby.blinkStandby();
        EXPECT_EQ(rig.music->StandbyLight->picture(), step.lamp);
        EXPECT_EQ(rig.music->windowTitle(), QLatin1String(step.caption));
    }

    // Leaving puts the lamp out whichever way the blink left it, and the next standby starts
    // lit again.
    Click(rig.music->StandbyLight);
    EXPECT_EQ(rig.music->StandbyLight->picture(), kLampOff);
    Click(rig.music->StandbyLight);
    EXPECT_EQ(rig.music->StandbyLight->picture(), kLampLit);
    standby.blinkStandby();
    EXPECT_EQ(rig.music->StandbyLight->picture(), kLampOff);
}

// During standby the timer runs at 1000 ms, but closing then must save the user's 450. Saving the
// running interval would slow the tick at the next start.
TEST(Standby, ClosingDuringStandbyKeepsTheTickInterval)
{
    PlayerRig rig(tenTracks(), "[Readouts]\nSuppress=-1\n[Timing]\nSensitivity=450\n");
    Click(rig.music->StandbyLight);
    ASSERT_EQ(rig.music->Timer1->interval(), 1000);
    rig.s.boxes.answer(kIdNo); // "Eject the CD now?"
    EXPECT_TRUE(rig.music->close());
    EXPECT_EQ(ReadKey(rig.music->settingsFile(), kTimingSensitivity).trimmed(), "450");
}

// The option is on at first, so three triggers take it off, on and off again, with the check and
// the option agreeing after each.
TEST(Standby, AutoRestartItemTogglesTheOption)
{
    PlayerRig rig;
    QAction* item = rig.music->menus.DoAutoRestart;
    ASSERT_TRUE(item->isChecked());
    ASSERT_TRUE(item->isEnabled());
    for (const bool on : { false, true, false }) {
        item->trigger();
        EXPECT_EQ(item->isChecked(), on);
        EXPECT_EQ(rig.music->options().AutoRestartAfterStandby, on);
    }
}

// A shortcut key the window's shortcut map takes; false when no item took it.
bool pressShortcut(QWidget* window, const QKeySequence& keys)
{
    // Shortcuts of a window match while that window is the active one, so without this a key could
    // be refused for the wrong reason.
    QApplication::setActiveWindow(window);
    // Just the first key combination is sent, which covers shortcuts made of a single stroke.
    const auto combination = keys[0];
    return qt_sendShortcutOverrideEvent(
        window, 0, combination.key(), combination.keyboardModifiers(), QString(), false, 1);
}

// Disabling a menu has to silence the shortcuts of the items inside it as well. Otherwise a key
// could still open the selection area or run an item while the menus look dead.
TEST(Standby, ShortcutKeysOfTheDisabledMenusAreDeadUntilStandbyEnds)
{
    PlayerRig rig(tenTracks(), "[Readouts]\nSuppress=-1\n");
    auto& menus = rig.music->menus;
    QAction* const items[] = { menus.DoLoad, menus.DoCatalogue, menus.DoControl, menus.DoExecute,
        menus.DoSelect, menus.DoHide, menus.DoIconOn, menus.DoItalic, menus.DoBlack, menus.DoShow };
    std::vector<std::string> fired;
    // Each item reports its name when it fires, so an action that ran is noticed even if it
    // changes nothing else the test looks at.
    for (QAction* item : items) {
        QObject::connect(item, &QAction::triggered, rig.music.get(),
            [&fired, item] { fired.push_back(item->objectName().toStdString()); });
    }

    Click(rig.music->StandbyLight);
    ASSERT_TRUE(rig.music->player().StandbyActive);
    for (QAction* item : items) {
        SCOPED_TRACE(item->objectName().toStdString());
        // The return value says whether the shortcut map took the key; the empty list checked
        // after the loop says that no item ran.
        EXPECT_FALSE(pressShortcut(rig.music.get(), item->shortcut()));
    }
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(rig.music->options().SelectionExpanded);

    Click(rig.music->StandbyLight);
    ASSERT_FALSE(rig.music->player().StandbyActive);
    // The same key that was refused above now works, which shows that standby was what blocked it.
    // The list was empty until here, so it must hold exactly this one name.
    EXPECT_TRUE(pressShortcut(rig.music.get(), menus.DoSelect->shortcut()));
    EXPECT_EQ(fired, std::vector<std::string> { "DoSelect" });
    EXPECT_TRUE(rig.music->options().SelectionExpanded);
}

} // namespace
} // namespace vantrak
