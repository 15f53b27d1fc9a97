/*
 * Compares the menus the player builds with a table of what they should hold, then checks how
 * opening and closing the selection area changes the window. The table is read strictly in order,
 * so an item added, moved or renamed in the menus needs the same change here. The first test works
 * on a bare menu bar and sees the state the builder gives; the second uses the whole window, where
 * the commands act and switch each other on and off.
 */
#include "musicfixture.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

namespace vantrak {
namespace {

// One expected action. The name is its object name, by which other code can find it. A false in
// checked covers an item that cannot be checked as well as one that is off, since isChecked()
// answers false for both.
struct Item {
    const char* name;
    const char* caption; // empty for a separator
    const char* shortcut;
    bool enabled;
    bool checked;
};

// Every menu in order as the window is created. Items whose commands the window does not carry
// out yet are disabled; the two printing items always are.
struct Menu {
    // The object name findChild looks for. The title is compared with its ampersand, so the access
    // key is part of the check.
    const char* name;
    const char* title;
    std::vector<Item> items;
};

// A submenu appears twice: as an item of its parent, such as DoColorsMenu under DoSettings, and as
// a menu of its own, here DoColors. QMenu shares its title with that item's text, so a new caption
// has to be entered in both places.
const std::vector<Menu> kMenus = {
    { "DoFile", "&File",
        { // Hidden, and so not enabled, until the drive plays disc images.
            { "DoInsertImage", "&Insert Disc Image...", "Ctrl+O", false, false },
            { "sInsert", "", "", false, false },
            { "DoLoad", "&Load This CD's Programmed Tracks", "F8", true, false },
            { "DoCatalogue", "&Catalogue This CD", "F9", true, false },
            { "DoSaveTracks", "Save Tracks as &Files...", "", true, false },
            { "sep", "", "", true, false },
            { "DoControl", "CD Co&ntroller Setup...", "F3", true, false },
            { "DoExecute", "&Execute CD Controller", "Ctrl+V", true, false },
            { "s1a", "", "", true, false },
            { "DoPrintCatalog", "&Print Catalog...", "", false, false },
            { "DoPrinterSetup", "Printer &Setup", "", false, false }, { "s2", "", "", true, false },
            { "DoExit", "E&xit", "", true, false } } },
    { "DoWinActions", "&Window Actions",
        { { "DoSelect", "&Open Selection Window", "F5", true, false },
            { "DoHide", "&Hide Selection Window", "F6", true, false },
            { "s3", "", "", true, false }, { "DoDrop", "&Drop Position Locator", "", true, false },
            { "s31", "", "", true, false },
            { "DoAutoClose", "&Auto-Close Selection Window on Play", "", true, false },
            { "s5", "", "", true, false },
            { "DoSuppress", "&Suppress Messages on Cat/Flush/Standby", "", true, false } } },
    { "DoPlayer", "&Player Actions",
        { { "DoPlay", "Play Spe&cific Tracks", "", false, false },
            { "DoPlayRandom", "Pla&y Random Tracks", "", false, false },
            { "DoGoToIt", "&Go to a Track...", "", true, false },
            { "DoShowStats", "S&how CD and Player Stats", "", true, false },
            { "DoLookUpDisc", "&Look Up Disc Online", "", true, false },
            { "s123", "", "", true, false },
            { "DoPutPlayerInStandbyMode", "Put Player in &Standby Mode", "", true, false },
            { "s16", "", "", true, false },
            { "DoMainClusterMenu", "&Main Cluster...", "", true, false } } },
    { "DoMainCluster", "&Main Cluster...",
        { { "DoPushScanBack", "Scan &Back", "", true, false },
            { "DoPushScanForward", "Scan &Forward", "", true, false },
            { "DoPushPlay", "&Play", "", true, false },
            { "DoPushPause", "Pa&use", "", true, false },
            { "DoPushStop", "&Stop", "", true, false },
            { "DoPushEject", "&Eject", "", true, false } } },
    { "DoSettings", "&Settings",
        { { "DoIconOn", "Track/Time Display Under &Icon", "Ctrl+T", true, true },
            { "DoItalic", "&Italic Readout Displays", "Ctrl+I", true, true },
            { "DoBlack", "&Black Display Boxes", "Ctrl+B", true, true },
            { "DoShow", "&Show Frames Around Readouts", "Ctrl+A", true, true },
            { "DoColorsMenu", "&Frame Colors", "", true, false },
            { "DoNumericMenu", "&Numeric Font", "", true, false }, { "s12", "", "", true, false },
            { "DoAutoRestart", "&Auto-Restart after Standby Mode ", "", true, true },
            { "DoScanLockInt", "Scan &Lock Interval", "", true, false },
            { "DoSeekBurst", "See&k Burst...", "", true, false },
            { "DoSensitivity", "&Player Sensitivity...", "", true, false } } },
    { "DoColors", "&Frame Colors",
        { { "DoWhite", "&White", "", true, true }, { "DoLtBlue", "&Lt. Blue", "", true, false },
            { "DoDkBlue", "&Dk. Blue", "", true, false }, { "DoRed", "&Red", "", true, false },
            { "DoYellow", "&Yellow", "", true, false },
            { "DoGreen", "Lt. &Green", "", true, false },
            { "DoDkGreen", "Dk. Gree&n", "", true, false },
            { "DoMagenta", "&Magenta", "", true, false },
            { "DoLtGray", "L&t. Gray", "", true, false },
            { "DoDkGrey", "Dk. Gr&ay", "", true, false } } },
    { "DoNumeric", "&Numeric Font",
        { { "DoArial", "&Arial", "", true, false },
            { "DoDigital", "&Digital", "", true, false } } },
    { "DoHelp", "&Help",
        { { "DoContents", "&Contents", "F1", true, false },
            { "DoHelponHelp", "&Help on Help", "F2", true, false }, { "Sep2", "", "", true, false },
            { "DoAbout", "&About Vantrak...", "", true, false },
            { "LastSep", "", "", false, false }, // hidden, so not enabled either
            { "DoStandbyOff", "Turn Standby Mode Off", "", false, false } } },
};

TEST(MusicMenus, EveryTitleAndItemInOrder)
{
    // There is no window here, so nothing but BuildMusicMenus has set the states compared below.
    QMenuBar bar;
    BuildMusicMenus(&bar);
    // The bar itself shows five titles although the table has eight menus; Main Cluster, Frame
    // Colors and Numeric Font hang below other menus.
    QStringList titles;
    for (QAction* title : bar.actions())
        titles << title->text();
    EXPECT_EQ(titles,
        (QStringList { "&File", "&Window Actions", "&Player Actions", "&Settings", "&Help" }));

    for (const auto& menu : kMenus) {
        SCOPED_TRACE(menu.name);
        // findChild searches all levels below the bar, so submenus are found in the same way as
        // the top menus. The ASSERT is needed because the pointer is used right after it.
        const auto* widget = bar.findChild<QMenu*>(menu.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->title(), menu.title);
        const auto actions = widget->actions();
        // The loop below indexes the table by the position of the action, so with unequal sizes it
        // could run past the end of menu.items. The ASSERT ends the test before that happens.
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(menu.items.size()));
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const Item& item = menu.items[static_cast<std::size_t>(i)];
            const QAction* action = actions[i];
            // Together with the trace of the menu, this makes a failure name both, for example
            // DoFile and DoExit.
            SCOPED_TRACE(item.name);
            EXPECT_EQ(action->objectName(), item.name);
            // Whether the first character is the terminator decides if the row stands for a
            // separator. For those the text is not compared, but the name and the states still
            // are.
            EXPECT_EQ(action->isSeparator(), *item.caption == '\0');
            if (!action->isSeparator()) {
                EXPECT_EQ(action->text(), item.caption);
            }
            // Both sides are key sequences, so the keys are compared and not the spelling of the
            // text.
            EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
            EXPECT_EQ(action->isEnabled(), item.enabled);
            EXPECT_EQ(action->isChecked(), item.checked);
        }
    }
    // Standby's way back stays out of sight until standby, and the image command until the
    // drive plays images.
    EXPECT_FALSE(bar.findChild<QAction*>("DoInsertImage")->isVisible());
    // The table can't tell a hidden item from a greyed one, because both count as not enabled:
    // DoPrintCatalog is false there too, yet is not expected to be hidden. Visibility is therefore
    // checked apart.
    EXPECT_FALSE(bar.findChild<QAction*>("sInsert")->isVisible());
    EXPECT_FALSE(bar.findChild<QAction*>("LastSep")->isVisible());
    EXPECT_FALSE(bar.findChild<QAction*>("DoStandbyOff")->isVisible());
}

TEST_F(MusicTest, OpeningAndHidingTheSelectionArea)
{
    startWithDisc();
    // The height is measured and not assumed, as the expanded height is a multiple of it.
    const int collapsed = music->height();
    ASSERT_FALSE(music->options().SelectionExpanded);
    // isHidden() tells whether the frame itself was hidden; isVisible() would also depend on the
    // window around it being shown.
    EXPECT_TRUE(music->Frame1->isHidden());

    // QAction ignores trigger() while it is disabled, so this step also relies on DoSelect being
    // enabled while the area is closed.
    music->menus.DoSelect->trigger();
    EXPECT_TRUE(music->options().SelectionExpanded);
    // Rounded to the nearest whole number, not cut off: a collapsed height of 301 would give
    // 532.77 and so 533. The window has to round in the same way, or the two differ by one.
    EXPECT_EQ(music->height(), static_cast<int>(std::lround(collapsed * 1.77)));
    EXPECT_FALSE(music->Frame1->isHidden());
    // DoSelect and DoHide exclude each other: the one that would change nothing is disabled.
    EXPECT_FALSE(music->menus.DoSelect->isEnabled());
    EXPECT_TRUE(music->menus.DoHide->isEnabled());

    // The area is closed with the button on the window and not with DoHide, so this also shows
    // that the menu follows a change made elsewhere.
    music->DropDown->click();
    EXPECT_FALSE(music->options().SelectionExpanded);
    // The height must come back exactly, with no drift from the rounding on the way up.
    EXPECT_EQ(music->height(), collapsed);
    EXPECT_TRUE(music->menus.DoSelect->isEnabled());
    EXPECT_FALSE(music->menus.DoHide->isEnabled());
}

} // namespace
} // namespace vantrak
