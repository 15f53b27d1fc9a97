// The menu bar and the window actions: opening and closing the selection area, Auto-Close,
// Suppress Messages and the shortcut keys.

#include "player/ui/musicmenus.h"
#include "shellwindowfixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>

namespace vantrak {
namespace {

enum class Enabled { Yes, No, Later }; // Later: its command arrives with another part
constexpr unsigned kSeparator = 1u << 0;
constexpr unsigned kChecked = 1u << 1;
constexpr unsigned kHidden = 1u << 2;

struct Item {
    const char* name;
    const char* caption;
    const char* shortcut;
    unsigned flags;
    Enabled enabled;
};

struct Menu {
    const char* name;
    const char* caption;
    std::vector<Item> items;
};

Item sep(const char* name, unsigned flags = 0)
{
    return { name, "", "", kSeparator | flags, Enabled::Yes };
}

const std::vector<Menu>& menuBar()
{
    static const std::vector<Menu> bar {
        { "DoFile", "&File",
            {
                // Hidden, and so not enabled, until the drive plays disc images.
                { "DoInsertImage", "&Insert Disc Image...", "", kHidden, Enabled::No },
                sep("sInsert", kHidden),
                { "DoLoad", "&Load This CD's Programmed Tracks", "F8", 0, Enabled::Later },
                { "DoCatalogue", "&Catalogue This CD", "F9", 0, Enabled::Later },
                sep("sep"),
                { "DoControl", "CD Co&ntroller Setup...", "F3", 0, Enabled::Later },
                { "DoExecute", "&Execute CD Controller", "Ctrl+V", 0, Enabled::Later },
                sep("s1a"),
                { "DoPrintCatalog", "&Print Catalog...", "", 0, Enabled::No },
                { "DoPrinterSetup", "Printer &Setup", "", 0, Enabled::No },
                sep("s2"),
                { "DoExit", "E&xit", "", 0, Enabled::Yes },
            } },
        { "DoWinActions", "&Window Actions",
            {
                { "DoSelect", "&Open Selection Window", "F5", 0, Enabled::Yes },
                { "DoHide", "&Hide Selection Window", "F6", 0, Enabled::Yes },
                sep("s3"),
                { "DoDrop", "&Drop Position Locator", "", 0, Enabled::Later },
                sep("s31"),
                { "DoAutoClose", "&Auto-Close Selection Window on Play", "", 0, Enabled::Yes },
                sep("s5"),
                { "DoSuppress", "&Suppress Messages on Cat/Flush/Standby", "", 0, Enabled::Yes },
            } },
        { "DoPlayer", "&Player Actions",
            {
                { "DoPlay", "Play Spe&cific Tracks", "", 0, Enabled::Later },
                { "DoPlayRandom", "Pla&y Random Tracks", "", 0, Enabled::Later },
                { "DoGoToIt", "&Go to a Track...", "", 0, Enabled::Later },
                { "DoShowStats", "S&how CD and Player Stats", "", 0, Enabled::Later },
                sep("s123"),
                { "DoPutPlayerInStandbyMode", "Put Player in &Standby Mode", "", 0,
                    Enabled::Later },
                sep("s16"),
                { "DoMainClusterMenu", "&Main Cluster...", "", 0, Enabled::Yes },
            } },
        { "DoMainCluster", "&Main Cluster...",
            {
                { "DoPushScanBack", "Scan &Back", "", 0, Enabled::Later },
                { "DoPushScanForward", "Scan &Forward", "", 0, Enabled::Later },
                { "DoPushPlay", "&Play", "", 0, Enabled::Later },
                { "DoPushPause", "Pa&use", "", 0, Enabled::Later },
                { "DoPushStop", "&Stop", "", 0, Enabled::Later },
                { "DoPushEject", "&Eject", "", 0, Enabled::Later },
            } },
        { "DoSettings", "&Settings",
            {
                { "DoIconOn", "Track/Time Display Under &Icon", "Ctrl+T", kChecked, Enabled::Yes },
                { "DoItalic", "&Italic Readout Displays", "Ctrl+I", kChecked, Enabled::Yes },
                { "DoBlack", "&Black Display Boxes", "Ctrl+B", kChecked, Enabled::Yes },
                { "DoShow", "&Show Frames Around Readouts", "Ctrl+A", kChecked, Enabled::Yes },
                { "DoColorsMenu", "&Frame Colors", "", 0, Enabled::Yes },
                { "DoNumericMenu", "&Numeric Font", "", 0, Enabled::Yes },
                sep("s12"),
                { "DoAutoRestart", "&Auto-Restart after Standby Mode ", "", kChecked,
                    Enabled::Later },
                { "DoScanLockInt", "Scan &Lock Interval", "", 0, Enabled::Later },
                { "DoSeekBurst", "See&k Burst...", "", 0, Enabled::Later },
                { "DoSensitivity", "&Player Sensitivity...", "", 0, Enabled::Later },
            } },
        { "DoColors", "&Frame Colors",
            {
                { "DoWhite", "&White", "", kChecked, Enabled::Yes },
                { "DoLtBlue", "&Lt. Blue", "", 0, Enabled::Yes },
                { "DoDkBlue", "&Dk. Blue", "", 0, Enabled::Yes },
                { "DoRed", "&Red", "", 0, Enabled::Yes },
                { "DoYellow", "&Yellow", "", 0, Enabled::Yes },
                { "DoGreen", "Lt. &Green", "", 0, Enabled::Yes },
                { "DoDkGreen", "Dk. Gree&n", "", 0, Enabled::Yes },
                { "DoMagenta", "&Magenta", "", 0, Enabled::Yes },
                { "DoLtGray", "L&t. Gray", "", 0, Enabled::Yes },
                { "DoDkGrey", "Dk. Gr&ay", "", 0, Enabled::Yes },
            } },
        { "DoNumeric", "&Numeric Font",
            {
                { "DoArial", "&Arial", "", 0, Enabled::Yes },
                { "DoDigital", "&Digital", "", 0, Enabled::Yes },
            } },
        { "DoHelp", "&Help",
            {
                { "DoContents", "&Contents", "F1", 0, Enabled::Later },
                { "DoHelponHelp", "&Help on Help", "F2", 0, Enabled::Later },
                sep("Sep2"),
                { "DoAbout", "&About Vantrak...", "", 0, Enabled::Later },
                sep("LastSep", kHidden),
                { "DoStandbyOff", "Turn Standby Mode Off", "", kHidden, Enabled::Later },
            } },
    };
    return bar;
}

TEST(MusicMenus, EveryTitleAndItemInOrderAsTheWindowIsCreated)
{
    QMenuBar bar;
    BuildMusicMenus(&bar);

    std::vector<QString> titles;
    for (const QAction* title : bar.actions())
        titles.push_back(title->text());
    EXPECT_EQ(titles,
        (std::vector<QString> {
            "&File", "&Window Actions", "&Player Actions", "&Settings", "&Help" }));

    for (const Menu& expected : menuBar()) {
        SCOPED_TRACE(expected.name);
        const auto* menu = bar.findChild<QMenu*>(expected.name);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->title(), expected.caption);
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.items.size()));
        for (std::size_t i = 0; i < expected.items.size(); ++i) {
            const Item& item = expected.items[i];
            const QAction* action = actions[static_cast<qsizetype>(i)];
            SCOPED_TRACE(item.name);
            EXPECT_EQ(action->objectName(), item.name);
            EXPECT_EQ(action->isSeparator(), (item.flags & kSeparator) != 0);
            EXPECT_EQ(action->isVisible(), (item.flags & kHidden) == 0);
            if (item.flags & kSeparator)
                continue;
            EXPECT_EQ(action->text(), item.caption);
            EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
            EXPECT_EQ(action->isChecked(), (item.flags & kChecked) != 0);
            if (item.enabled != Enabled::Later) {
                EXPECT_EQ(action->isEnabled(), item.enabled == Enabled::Yes);
            }
        }
    }
}

class MenusTest : public ShellWindowTest {
public:
    void startWithAreaOpen(bool open)
    {
        settings().write("Position", "Expanded", open ? "-1" : "0");
        startEmpty();
        ASSERT_EQ(music->options().SelectionExpanded, open);
    }
    int collapsedPixels() const
    {
        return twipsToPixels(static_cast<double>(music->options().CollapsedHeight));
    }
    int expandedPixels() const { return static_cast<int>(std::lround(collapsedPixels() * 1.77)); }
};

TEST_F(MenusTest, ExactlyOneOfOpenAndHideIsOfferedAfterTheLoad)
{
    for (const bool open : { true, false }) {
        SCOPED_TRACE(open ? "open" : "closed");
        startWithAreaOpen(open);
        EXPECT_EQ(music->menus.DoSelect->isEnabled(), !open);
        EXPECT_EQ(music->menus.DoHide->isEnabled(), open);
        EXPECT_EQ(music->height(), open ? expandedPixels() : collapsedPixels());
        EXPECT_FALSE(music->menus.DoPrintCatalog->isEnabled());
        EXPECT_FALSE(music->menus.DoPrinterSetup->isEnabled());
        EXPECT_FALSE(music->menus.DoInsertImage->isVisible());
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
    const Case cases[] = {
        { "f5_closed_opens", false, "F5", true, true },
        { "f6_closed_does_nothing", false, "F6", false, false },
        { "f5_open_does_nothing", true, "F5", false, true },
        { "f6_open_closes", true, "F6", true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startWithAreaOpen(c.startOpen);
        EXPECT_EQ(press(QKeySequence(QString::fromLatin1(c.key))), c.taken);
        EXPECT_EQ(music->options().SelectionExpanded, c.openAfter);
        EXPECT_EQ(music->height(), c.openAfter ? expandedPixels() : collapsedPixels());
        EXPECT_EQ(music->menus.DoSelect->isEnabled(), !c.openAfter);
        EXPECT_EQ(music->menus.DoHide->isEnabled(), c.openAfter);
        music.reset();
    }
}

TEST_F(MenusTest, SettingsShortcutsToggleTheirOptionUnlessDisabled)
{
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
        EXPECT_TRUE(press(QKeySequence(QString::fromLatin1(c.key))));
        EXPECT_EQ(c.item->isChecked(), !before);

        c.item->setEnabled(false);
        EXPECT_FALSE(press(QKeySequence(QString::fromLatin1(c.key))));
        EXPECT_EQ(c.item->isChecked(), !before);
        c.item->setEnabled(true);
    }
    EXPECT_EQ(music->options().IconClockOn, music->menus.DoIconOn->isChecked());
    EXPECT_EQ(music->options().FramesShown, music->menus.DoShow->isChecked());
}

TEST_F(MenusTest, OpeningOrHidingWhileMinimisedKeepsTheHeight)
{
    startWithAreaOpen(false);
    const int collapsed = music->height();
    music->showMinimized();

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
    music->menus.DoSelect->trigger();
    EXPECT_EQ(music->height(), expandedPixels());
}

TEST_F(MenusTest, DropDownOpensAndClosesTheArea)
{
    startWithAreaOpen(false);
    music->DropDown->click();
    EXPECT_TRUE(music->options().SelectionExpanded);
    EXPECT_EQ(music->height(), expandedPixels());
    music->DropDown->click();
    EXPECT_FALSE(music->options().SelectionExpanded);
    EXPECT_EQ(music->height(), collapsedPixels());
}

TEST_F(MenusTest, AutoCloseAndSuppressFlipTheirCheckAndOption)
{
    startEmpty();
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
        for (const bool expected : { true, false, true }) {
            c.item->trigger();
            EXPECT_EQ(c.item->isChecked(), expected);
            EXPECT_EQ(c.option, expected);
        }
    }
    // Neither is written until the window closes.
    EXPECT_EQ(rawValue("Position", "AutoClose"), "<missing>");
    closeWindow();
    EXPECT_EQ(rawValue("Position", "AutoClose"), "-1");
    EXPECT_EQ(rawValue("Readouts", "Suppress"), "-1");
}

TEST_F(MenusTest, AutoCloseClosesTheAreaWhenPlayStartsOnlyWhenOn)
{
    for (const bool on : { true, false }) {
        SCOPED_TRACE(on ? "on" : "off");
        settings().write("Position", "AutoClose", on ? "-1" : "0");
        startWithAreaOpen(true);
        music->windowActions().AutoCloseCheck();
        EXPECT_EQ(music->options().SelectionExpanded, !on);
        EXPECT_EQ(music->height(), on ? collapsedPixels() : expandedPixels());
        music.reset();
    }
}

} // namespace
} // namespace vantrak
