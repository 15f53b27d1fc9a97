/*
 * Holds a pointer to each title, entry and separator of the main menu bar, so that other code can
 * connect, check, enable or hide them without searching by name. BuildMusicMenus fills the struct
 * and returns it by value. Copies point at the same Qt objects, which the struct does not own, so
 * the pointers are good only while those menus live.
 */
#pragma once

// Forward declarations are enough for the pointers below; code that calls through one must include
// the Qt class itself.
class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace vantrak {

// The menu bar of the main window, every title and item under its own name.
struct MusicMenus {
    // Null until BuildMusicMenus sets it, like the other fields. Each field's name is also the
    // name string the builder gives its object, so rename both together.
    QMenu* DoFile = nullptr;
    QAction* DoInsertImage = nullptr;
    QAction* sInsert = nullptr;
    QAction* DoLoad = nullptr;
    QAction* DoCatalogue = nullptr;
    QAction* DoSaveTracks = nullptr;
    QAction* sep = nullptr;
    QAction* DoControl = nullptr;
    QAction* DoExecute = nullptr;
    QAction* s1a = nullptr;
    QAction* DoPrintCatalog = nullptr;
    QAction* DoPrinterSetup = nullptr;
    QAction* s2 = nullptr;
    QAction* DoExit = nullptr;

    QMenu* DoWinActions = nullptr;
    QAction* DoSelect = nullptr;
    QAction* DoHide = nullptr;
    QAction* s3 = nullptr;
    QAction* DoDrop = nullptr;
    QAction* s31 = nullptr;
    QAction* DoAutoClose = nullptr;
    QAction* s5 = nullptr;
    QAction* DoSuppress = nullptr;

    QMenu* DoPlayer = nullptr;
    QAction* DoPlay = nullptr;
    QAction* DoPlayRandom = nullptr;
    QAction* DoGoToIt = nullptr;
    QAction* DoShowStats = nullptr;
    QAction* DoLookUpDisc = nullptr;
    QAction* s123 = nullptr;
    QAction* DoPutPlayerInStandbyMode = nullptr;
    QAction* s16 = nullptr;
    // A submenu, hence a QMenu like the titles; the six entries after it sit inside it, not
    // directly in DoPlayer.
    QMenu* DoMainCluster = nullptr;
    QAction* DoPushScanBack = nullptr;
    QAction* DoPushScanForward = nullptr;
    QAction* DoPushPlay = nullptr;
    QAction* DoPushPause = nullptr;
    QAction* DoPushStop = nullptr;
    QAction* DoPushEject = nullptr;

    QMenu* DoSettings = nullptr;
    QAction* DoIconOn = nullptr;
    QAction* DoItalic = nullptr;
    QAction* DoBlack = nullptr;
    QAction* DoShow = nullptr;
    QMenu* DoColors = nullptr;
    QAction* DoWhite = nullptr;
    QAction* DoLtBlue = nullptr;
    QAction* DoDkBlue = nullptr;
    QAction* DoRed = nullptr;
    QAction* DoYellow = nullptr;
    QAction* DoGreen = nullptr;
    QAction* DoDkGreen = nullptr;
    QAction* DoMagenta = nullptr;
    QAction* DoLtGray = nullptr;
    QAction* DoDkGrey = nullptr;
    QMenu* DoNumeric = nullptr;
    QAction* DoArial = nullptr;
    QAction* DoDigital = nullptr;
    QAction* s12 = nullptr;
    QAction* DoAutoRestart = nullptr;
    QAction* DoScanLockInt = nullptr;
    QAction* DoSeekBurst = nullptr;
    QAction* DoSensitivity = nullptr;

    QMenu* DoHelp = nullptr;
    QAction* DoContents = nullptr;
    QAction* DoHelponHelp = nullptr;
    QAction* Sep2 = nullptr;
    QAction* DoAbout = nullptr;
    QAction* LastSep = nullptr;
    QAction* DoStandbyOff = nullptr;
};

// Builds the whole menu bar into `bar`, in order, with captions, shortcuts and initial checks.
// Items whose commands are not connected yet start disabled.
MusicMenus BuildMusicMenus(QMenuBar* bar);

} // namespace vantrak
