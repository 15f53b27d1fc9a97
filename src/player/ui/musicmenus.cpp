/*
 * Builds the main window's menu bar and hands back pointers to what it made. BuildMusicMenus works
 * from the leftmost menu to the rightmost: title() adds a top-level menu, a MenuBuilder wraps it,
 * and each call on that builder appends the next entry, so the order of the statements is the
 * order on screen. Submenus get a builder of their own. Qt's parent objects own the menus and
 * actions; the returned struct only points at them. No command is connected here.
 */
#include "player/ui/musicmenus.h"

#include "platform/ui/controlname.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace vantrak {

namespace {

// Bits that combine with |. kPlain means enabled, visible and without a check mark, so a call
// states only how its entry differs from that.
enum ItemFlag : unsigned {
    kPlain = 0,
    kChecked = 1u << 0, // carries a check mark when the window is created
    kCheckable = 1u << 1, // an option that can carry a check mark
    kDisabled = 1u << 2, // its command is not connected (yet, or ever for printing)
    // The entry is still created in its place, so showing it later takes no more than
    // setVisible(true).
    kHidden = 1u << 3,
};

// Appends entries to one menu. The menu pointer is its only state, so several builders can be used
// in turn, as settings, colors and numeric are below.
class MenuBuilder final {
public:
    explicit MenuBuilder(QMenu* menu)
        : m_menu(menu)
    {
    }

    // A null shortcut leaves the entry without one. The & in a caption marks the mnemonic letter:
    // "E&xit" answers to x.
    QAction* item(const char* name, const char* caption, const char* shortcut = nullptr,
        unsigned flags = kPlain)
    {
        auto* action = m_menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(name);
        if (shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        // Either bit makes the entry checkable, but only kChecked sets the mark: with kCheckable
        // alone, 2 & 1 is 0 and the entry starts unmarked.
        if (flags & (kChecked | kCheckable)) {
            action->setCheckable(true);
            action->setChecked(flags & kChecked);
        }
        action->setEnabled(!(flags & kDisabled));
        action->setVisible(!(flags & kHidden));
        return action;
    }

    // Of the flags only kHidden has an effect here. Qt makes a separator a QAction too, so it can
    // be named and hidden like an entry.
    QAction* separator(const char* name, unsigned flags = kPlain)
    {
        auto* action = m_menu->addSeparator();
        action->setObjectName(name);
        action->setVisible(!(flags & kHidden));
        return action;
    }

    QMenu* submenu(const char* name, const char* caption)
    {
        auto* menu = m_menu->addMenu(QString::fromLatin1(caption));
        name_(menu, name);
        return menu;
    }

    // Static so that title() can use it for a menu that the bar, not a builder, created. A QMenu
    // and the action that shows it in its parent are two objects, so the action gets its own name:
    // "DoFile" gives "DoFileMenu".
    static void name_(QMenu* menu, const char* name)
    {
        nameControl(menu, name);
        menu->menuAction()->setObjectName(QStringLiteral("%1Menu").arg(QLatin1String(name)));
    }

private:
    // Borrowed, and must not be null; the builder may go away before the menu does.
    QMenu* m_menu;
};

QMenu* title(QMenuBar* bar, const char* name, const char* caption)
{
    auto* menu = bar->addMenu(QString::fromLatin1(caption));
    MenuBuilder::name_(menu, name);
    return menu;
}

} // namespace

// Needs a non-null bar and appends to whatever it already holds, so a second call on the same bar
// would add a second set of menus.
MusicMenus BuildMusicMenus(QMenuBar* bar)
{
    MusicMenus m;

    m.DoFile = title(bar, "DoFile", "&File");
    MenuBuilder file(m.DoFile);
    // Only a drive that plays disc images shows these two.
    m.DoInsertImage = file.item("DoInsertImage", "&Insert Disc Image...", "Ctrl+O", kHidden);
    m.sInsert = file.separator("sInsert", kHidden);
    m.DoLoad = file.item("DoLoad", "&Load This CD's Programmed Tracks", "F8");
    m.DoCatalogue = file.item("DoCatalogue", "&Catalogue This CD", "F9");
    m.DoSaveTracks = file.item("DoSaveTracks", "Save Tracks as &Files...");
    m.sep = file.separator("sep");
    m.DoControl = file.item("DoControl", "CD Co&ntroller Setup...", "F3");
    m.DoExecute = file.item("DoExecute", "&Execute CD Controller", "Ctrl+V");
    m.s1a = file.separator("s1a");
    m.DoPrintCatalog = file.item("DoPrintCatalog", "&Print Catalog...", nullptr, kDisabled);
    m.DoPrinterSetup = file.item("DoPrinterSetup", "Printer &Setup", nullptr, kDisabled);
    m.s2 = file.separator("s2");
    m.DoExit = file.item("DoExit", "E&xit");

    m.DoWinActions = title(bar, "DoWinActions", "&Window Actions");
    MenuBuilder win(m.DoWinActions);
    m.DoSelect = win.item("DoSelect", "&Open Selection Window", "F5");
    m.DoHide = win.item("DoHide", "&Hide Selection Window", "F6");
    m.s3 = win.separator("s3");
    m.DoDrop = win.item("DoDrop", "&Drop Position Locator");
    m.s31 = win.separator("s31");
    m.DoAutoClose
        = win.item("DoAutoClose", "&Auto-Close Selection Window on Play", nullptr, kCheckable);
    m.s5 = win.separator("s5");
    m.DoSuppress
        = win.item("DoSuppress", "&Suppress Messages on Cat/Flush/Standby", nullptr, kCheckable);

    m.DoPlayer = title(bar, "DoPlayer", "&Player Actions");
    MenuBuilder player(m.DoPlayer);
    m.DoPlay = player.item("DoPlay", "Play Spe&cific Tracks", nullptr, kDisabled);
    m.DoPlayRandom = player.item("DoPlayRandom", "Pla&y Random Tracks", nullptr, kDisabled);
    m.DoGoToIt = player.item("DoGoToIt", "&Go to a Track...");
    m.DoShowStats = player.item("DoShowStats", "S&how CD and Player Stats");
    m.DoLookUpDisc = player.item("DoLookUpDisc", "&Look Up Disc Online");
    m.s123 = player.separator("s123");
    m.DoPutPlayerInStandbyMode
        = player.item("DoPutPlayerInStandbyMode", "Put Player in &Standby Mode");
    m.s16 = player.separator("s16");
    m.DoMainCluster = player.submenu("DoMainCluster", "&Main Cluster...");
    // From here cluster fills the submenu while player still points at its parent; an entry added
    // through the wrong builder lands in the wrong menu.
    MenuBuilder cluster(m.DoMainCluster);
    m.DoPushScanBack = cluster.item("DoPushScanBack", "Scan &Back");
    m.DoPushScanForward = cluster.item("DoPushScanForward", "Scan &Forward");
    m.DoPushPlay = cluster.item("DoPushPlay", "&Play");
    m.DoPushPause = cluster.item("DoPushPause", "Pa&use");
    m.DoPushStop = cluster.item("DoPushStop", "&Stop");
    m.DoPushEject = cluster.item("DoPushEject", "&Eject");

    m.DoSettings = title(bar, "DoSettings", "&Settings");
    MenuBuilder settings(m.DoSettings);
    m.DoIconOn = settings.item("DoIconOn", "Track/Time Display Under &Icon", "Ctrl+T", kChecked);
    m.DoItalic = settings.item("DoItalic", "&Italic Readout Displays", "Ctrl+I", kChecked);
    m.DoBlack = settings.item("DoBlack", "&Black Display Boxes", "Ctrl+B", kChecked);
    m.DoShow = settings.item("DoShow", "&Show Frames Around Readouts", "Ctrl+A", kChecked);
    m.DoColors = settings.submenu("DoColors", "&Frame Colors");
    MenuBuilder colors(m.DoColors);
    // White is the only colour marked at the start. No QActionGroup is made here, so Qt does not
    // clear the old mark when another colour is picked.
    m.DoWhite = colors.item("DoWhite", "&White", nullptr, kChecked);
    m.DoLtBlue = colors.item("DoLtBlue", "&Lt. Blue", nullptr, kCheckable);
    m.DoDkBlue = colors.item("DoDkBlue", "&Dk. Blue", nullptr, kCheckable);
    m.DoRed = colors.item("DoRed", "&Red", nullptr, kCheckable);
    m.DoYellow = colors.item("DoYellow", "&Yellow", nullptr, kCheckable);
    m.DoGreen = colors.item("DoGreen", "Lt. &Green", nullptr, kCheckable);
    m.DoDkGreen = colors.item("DoDkGreen", "Dk. Gree&n", nullptr, kCheckable);
    m.DoMagenta = colors.item("DoMagenta", "&Magenta", nullptr, kCheckable);
    m.DoLtGray = colors.item("DoLtGray", "L&t. Gray", nullptr, kCheckable);
    m.DoDkGrey = colors.item("DoDkGrey", "Dk. Gr&ay", nullptr, kCheckable);
    m.DoNumeric = settings.submenu("DoNumeric", "&Numeric Font");
    MenuBuilder numeric(m.DoNumeric);
    m.DoArial = numeric.item("DoArial", "&Arial", nullptr, kCheckable);
    m.DoDigital = numeric.item("DoDigital", "&Digital", nullptr, kCheckable);
    m.s12 = settings.separator("s12");
    m.DoAutoRestart
        = settings.item("DoAutoRestart", "&Auto-Restart after Standby Mode ", nullptr, kChecked);
    m.DoScanLockInt = settings.item("DoScanLockInt", "Scan &Lock Interval");
    m.DoSeekBurst = settings.item("DoSeekBurst", "See&k Burst...", nullptr, kCheckable);
    m.DoSensitivity = settings.item("DoSensitivity", "&Player Sensitivity...");

    m.DoHelp = title(bar, "DoHelp", "&Help");
    MenuBuilder help(m.DoHelp);
    m.DoContents = help.item("DoContents", "&Contents", "F1");
    m.DoHelponHelp = help.item("DoHelponHelp", "&Help on Help", "F2");
    m.Sep2 = help.separator("Sep2");
    m.DoAbout = help.item("DoAbout", "&About Vantrak...");
    // This separator and the entry after it both start hidden, so the menu ends at DoAbout until
    // they are shown.
    m.LastSep = help.separator("LastSep", kHidden);
    m.DoStandbyOff = help.item("DoStandbyOff", "Turn Standby Mode Off", nullptr, kHidden);

    return m;
}

} // namespace vantrak
