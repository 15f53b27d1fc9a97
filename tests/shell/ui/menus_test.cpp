// The menu bar and the window actions: opening and closing the selection area, Auto-Close,
// Suppress Messages and the shortcut keys.

#include "shellwindowfixture.h"

#include <QMenu>
#include <cmath>
#include <functional>

namespace vantrak {
namespace {

// Starts the window with the selection area stored as open or closed, and works out the height to
// expect in either state from the window's own collapsed height.
class MenusTest : public ShellWindowTest {
public:
    // The flag is stored as "-1" for open and "0" for closed, and must be written before
    // startEmpty loads it. The ASSERT leaves only this helper when it fails; the calling test goes
    // on.
    void startWithAreaOpen(bool open)
    {
        settings().write("Position", "Expanded", open ? "-1" : "0");
        startEmpty();
        ASSERT_EQ(music->options().SelectionExpanded, open);
    }
    // The option is kept in twips, while QWidget::height() is in pixels.
    int collapsedPixels() const
    {
        return twipsToPixels(static_cast<double>(music->options().CollapsedHeight));
    }
    // The open window is 1.77 times the collapsed pixel height, rounded to the nearest pixel: 201
    // gives 355.77 and so 356, where cutting off the fraction would give 355.
    int expandedPixels() const { return static_cast<int>(std::lround(collapsedPixels() * 1.77)); }
};

TEST_F(MenusTest, ExactlyOneOfOpenAndHideIsOfferedAfterTheLoad)
{
    for (const bool open : { true, false }) {
        SCOPED_TRACE(open ? "open" : "closed");
        startWithAreaOpen(open);
        // The two items are opposites of one another: what is already the case can't be chosen
        // again.
        EXPECT_EQ(music->menus.DoSelect->isEnabled(), !open);
        EXPECT_EQ(music->menus.DoHide->isEnabled(), open);
        EXPECT_EQ(music->height(), open ? expandedPixels() : collapsedPixels());
        // The printing items and the image item don't depend on the area, so they are expected to
        // be the same in both rounds.
        EXPECT_FALSE(music->menus.DoPrintCatalog->isEnabled());
        EXPECT_FALSE(music->menus.DoPrinterSetup->isEnabled());
        EXPECT_FALSE(music->menus.DoInsertImage->isVisible());
        // The window goes before the next round stores its own start value, so that round loads
        // afresh.
        music.reset();
    }
}

TEST_F(MenusTest, F5AndF6OnlyActWhenTheirItemIsOffered)
{
    struct Case {
        const char* name;
        bool startOpen;
        const char* key;
        bool taken;
        bool openAfter;
    };
    // Both keys from both starting states. A key whose item is disabled must be reported as not
    // taken and must leave the area as it was, so F5 on an open area gives false and stays open.
    const Case cases[] = {
        { "f5_closed_opens", false, "F5", true, true },
        { "f6_closed_does_nothing", false, "F6", false, false },
        { "f5_open_does_nothing", true, "F5", false, true },
        { "f6_open_closes", true, "F6", true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startWithAreaOpen(c.startOpen);
        EXPECT_EQ(pressShortcut(QKeySequence(QString::fromLatin1(c.key))), c.taken);
        EXPECT_EQ(music->options().SelectionExpanded, c.openAfter);
        // The height is checked besides the option because the two can part company, as they do
        // while the window is minimised.
        EXPECT_EQ(music->height(), c.openAfter ? expandedPixels() : collapsedPixels());
        EXPECT_EQ(music->menus.DoSelect->isEnabled(), !c.openAfter);
        EXPECT_EQ(music->menus.DoHide->isEnabled(), c.openAfter);
        music.reset();
    }
}

TEST_F(MenusTest, SettingsShortcutsToggleTheirOptionUnlessDisabled)
{
    // Has to come before the table, which copies the action pointers out of the window that
    // startEmpty creates.
    startEmpty();
    struct Case {
        const char* key;
        QAction* item;
    };
    const Case cases[] = {
        { "Ctrl+T", music->menus.DoIconOn },
        { "Ctrl+I", music->menus.DoItalic },
        { "Ctrl+B", music->menus.DoBlack },
        { "Ctrl+A", music->menus.DoShow },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const bool before = c.item->isChecked();
        EXPECT_TRUE(pressShortcut(QKeySequence(QString::fromLatin1(c.key))));
        EXPECT_EQ(c.item->isChecked(), !before);

        // With the item disabled the same key must neither be taken nor move the mark, which stays
        // at the value the first press gave it.
        c.item->setEnabled(false);
        EXPECT_FALSE(pressShortcut(QKeySequence(QString::fromLatin1(c.key))));
        EXPECT_EQ(c.item->isChecked(), !before);
        c.item->setEnabled(true);
    }
    // Each item was toggled exactly once above, so this compares options that have really changed.
    // Italic and black are left out as they are kept in the appearance's look and not in
    // options().
    EXPECT_EQ(music->options().IconClockOn, music->menus.DoIconOn->isChecked());
    EXPECT_EQ(music->options().FramesShown, music->menus.DoShow->isChecked());
}

TEST_F(MenusTest, InStandbyOnlyTheHelpMenusKeysAct)
{
    // Stored before the load, so that the window enters standby with SuppressMessages already set.
    settings().write("Readouts", "Suppress", "-1");
    startWithAreaOpen(false);
    music->menus.DoPutPlayerInStandbyMode->trigger();
    ASSERT_TRUE(music->player().StandbyActive);
    struct Case {
        const char* key;
        bool taken;
    };
    // The area starts closed, so an F5 that slipped through would also show in SelectionExpanded
    // after the loop. F2 is the one key expected to be taken.
    const Case cases[] = {
        { "F8", false },
        { "F9", false },
        { "F3", false },
        { "Ctrl+V", false },
        { "F5", false },
        { "Ctrl+T", false },
        { "Ctrl+I", false },
        { "Ctrl+B", false },
        { "Ctrl+A", false },
        { "F2", true },
    };
    // Kept to show that Ctrl+T had no effect, a separate matter from pressShortcut reporting it as
    // not taken.
    const bool iconClock = music->menus.DoIconOn->isChecked();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(pressShortcut(QKeySequence(QString::fromLatin1(c.key))), c.taken);
    }
    EXPECT_FALSE(music->options().SelectionExpanded);
    EXPECT_EQ(music->menus.DoIconOn->isChecked(), iconClock);

    music->menus.DoStandbyOff->trigger();
    ASSERT_FALSE(music->player().StandbyActive);
    // The key refused a moment ago works again, which shows that standby was the reason for the
    // refusal and not a shortcut that was never connected.
    EXPECT_TRUE(pressShortcut(QKeySequence(QStringLiteral("F5"))));
    EXPECT_TRUE(music->options().SelectionExpanded);
}

TEST_F(MenusTest, OpeningOrHidingWhileMinimisedKeepsTheHeight)
{
    startWithAreaOpen(false);
    // Measured before minimising, as the height that both commands below must leave alone.
    const int collapsed = music->height();
    music->showMinimized();

    // The option and the two menu items change at once even while minimised; only the resizing is
    // left out.
    music->menus.DoSelect->trigger();
    EXPECT_TRUE(music->options().SelectionExpanded);
    EXPECT_EQ(music->height(), collapsed);
    EXPECT_FALSE(music->menus.DoSelect->isEnabled());
    EXPECT_TRUE(music->menus.DoHide->isEnabled());

    music->menus.DoHide->trigger();
    EXPECT_FALSE(music->options().SelectionExpanded);
    EXPECT_EQ(music->height(), collapsed);
    EXPECT_TRUE(music->menus.DoSelect->isEnabled());

    // Opened while minimised, the area is taken as open: hiding it after the restore leaves
    // the height, and only the next opening grows the window.
    music->menus.DoSelect->trigger();
    music->showNormal();
    music->menus.DoHide->trigger();
    EXPECT_EQ(music->height(), collapsed);
    // The area counts as closed and the window is no longer minimised, so this opening does
    // resize: 200 pixels would become 354.
    music->menus.DoSelect->trigger();
    EXPECT_EQ(music->height(), expandedPixels());
}

TEST_F(MenusTest, AutoCloseAndSuppressFlipTheirCheckAndOption)
{
    startEmpty();
    // option is a reference into the window's own options, so the table reads the value as it is
    // after each trigger.
    struct Case {
        const char* name;
        QAction* item;
        bool& option;
    };
    const Case cases[] = {
        { "auto_close", music->menus.DoAutoClose, music->options().AutoCloseOnPlay },
        { "suppress", music->menus.DoSuppress, music->options().SuppressMessages },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting with true means both options are off by default. The odd number of triggers
        // leaves them on, so closing has a "-1" to write for each.
        for (const bool expected : { true, false, true }) {
            c.item->trigger();
            EXPECT_EQ(c.item->isChecked(), expected);
            EXPECT_EQ(c.option, expected);
        }
    }
    // Neither is written until the window closes.
    EXPECT_EQ(rawValue("Position", "AutoClose"), "<missing>");
    // The key was absent until here, so the values read next can only come from the closing.
    closeWindow();
    EXPECT_EQ(rawValue("Position", "AutoClose"), "-1");
    EXPECT_EQ(rawValue("Readouts", "Suppress"), "-1");
}

// Each toggle flips the option it shows, whatever its check mark says, and then shows the new
// option in the mark.
TEST_F(MenusTest, TogglesFlipTheirOptionNotTheirCheckMark)
{
    startEmpty();
    // The option is read through a function because these toggles keep their state in two places:
    // options() for five of them, and the appearance's look for italic and black.
    struct Case {
        const char* name;
        QAction* item;
        std::function<bool(Music&)> option;
    };
    const Case cases[] = {
        { "auto_close", music->menus.DoAutoClose,
            [](Music& m) { return m.options().AutoCloseOnPlay; } },
        { "suppress", music->menus.DoSuppress,
            [](Music& m) { return m.options().SuppressMessages; } },
        { "icon_clock", music->menus.DoIconOn, [](Music& m) { return m.options().IconClockOn; } },
        { "frames", music->menus.DoShow, [](Music& m) { return m.options().FramesShown; } },
        { "auto_restart", music->menus.DoAutoRestart,
            [](Music& m) { return m.options().AutoRestartAfterStandby; } },
        { "italic", music->menus.DoItalic, [](Music& m) { return m.appearance().look().italic; } },
        { "black", music->menus.DoBlack,
            [](Music& m) { return m.appearance().look().blackBoxes; } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second round starts from the opposite value, so each toggle is tried both on and
        // off.
        for (int round = 0; round < 2; ++round) {
            const bool before = c.option(*music);
            // A mark that disagrees with its option (written by anyone but the handler).
            c.item->setChecked(!before);
            // trigger() flips a checkable action's mark before the handler runs. With the option
            // off and the mark set, the mark falls to off first, so it can end up on only if the
            // handler writes it from the new option.
            c.item->trigger();
            EXPECT_EQ(c.option(*music), !before);
            EXPECT_EQ(c.item->isChecked(), !before);
        }
    }
}

} // namespace
} // namespace vantrak
