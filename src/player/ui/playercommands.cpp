// The window's wiring of the load, the scan buttons, scan lock, standby, the locator and the
// player's small dialogs: each group gets its controls, and the controls' events go to the
// group's handlers.

#include "platform/ui/drawingsurface.h"
#include "platform/ui/picturestrip.h"
#include "player/ui/music.h"

#include <QAction>
#include <QPushButton>

namespace vantrak {

namespace {

// Qt flips a checkable item's mark as the item fires; these items change their marks only
// through their own handlers, so the flip is taken back first.
void takeBackFlip(QAction* item, bool checked)
{
    // An unmarked item that is clicked arrives here with checked true and is set back to false, so
    // its handler sees the mark as it was before the click. setChecked emits toggled but not
    // triggered, so the handlers connected to triggered do not run again.
    item->setChecked(!checked);
}

} // namespace

// Gives the groups their controls first and connects the events afterwards, so no handler wired
// here can run before its group has them. The controls and the menus must exist by then, since
// connect makes no connection from a null sender. Run it once: a second run would connect every
// lambda again and each event would be handled twice.
void Music::wirePlayerCommands()
{
    m_startup.setControls({ .Slide = Slide,
        .Status = Status,
        .TitleName = TitleName,
        .ArtistName = ArtistName,
        .TrackRange = TrackRange,
        .Sound = Sound,
        .Timer1 = Timer1 });
    m_fastScan.setControls(
        { .FastScanBack = FastScanBack, .FastScanAhead = FastScanAhead, .ScanLock = ScanLock });
    // Some controls, such as Timer1, Status and ScanLock, are handed to more than one group, so a
    // change one group makes to them is seen by the others.
    m_standby.setControls({ .CurrentTrack = CurrentTrack,
        .ReadOut = ReadOut,
        .Status = Status,
        .Counter = Counter,
        .Elapsed = Elapsed,
        .TitleName = TitleName,
        .ArtistName = ArtistName,
        .SongTitle = SongTitle,
        .TotalTime = TotalTime,
        .CDisk = CDisk,
        .StandbyLight = StandbyLight,
        .Slider = Slider,
        .ScanLock = ScanLock,
        .Volume = Volume,
        .DropDown = DropDown,
        .FastScanBack = FastScanBack,
        .FastScanAhead = FastScanAhead,
        .Timer1 = Timer1 });
    m_playerDialogs.setControls({ .Timer1 = Timer1, .Sound = Sound });

    // Press and release are wired separately, not as one click, so the group learns both when the
    // button goes down and when it comes up.
    connect(FastScanAhead, &PictureControl::pressed, this,
        [this] { m_fastScan.FastScanAhead_MouseDown(); });
    connect(FastScanAhead, &PictureControl::released, this,
        [this] { m_fastScan.FastScanAhead_MouseUp(); });
    connect(FastScanBack, &PictureControl::pressed, this,
        [this] { m_fastScan.FastScanBack_MouseDown(); });
    connect(FastScanBack, &PictureControl::released, this,
        [this] { m_fastScan.FastScanBack_MouseUp(); });
    connect(ScanLock, &QPushButton::clicked, this, [this] { m_fastScan.ScanLock_Click(); });
    connect(menus.DoScanLockInt, &QAction::triggered, this,
        [this] { m_fastScan.DoScanLockInt_Click(); });

    connect(
        StandbyLight, &PictureControl::clicked, this, [this] { m_standby.StandbyLight_Click(); });
    connect(menus.DoPutPlayerInStandbyMode, &QAction::triggered, this,
        [this] { m_standby.DoPutPlayerInStandbyMode_Click(); });
    connect(
        menus.DoStandbyOff, &QAction::triggered, this, [this] { m_standby.DoStandbyOff_Click(); });
    connect(menus.DoAutoRestart, &QAction::triggered, this, [this](bool checked) {
        // Has to come before the handler: done afterwards, it would overwrite the mark that the
        // handler sets.
        takeBackFlip(menus.DoAutoRestart, checked);
        m_standby.DoAutoRestart_Click();
    });

    // The button and the menu item of the same name go to separate handlers of the group.
    connect(GoToIt, &QPushButton::clicked, this, [this] { m_playerDialogs.GoToIt_Click(); });
    connect(
        menus.DoGoToIt, &QAction::triggered, this, [this] { m_playerDialogs.DoGoToIt_Click(); });
    connect(menus.DoSeekBurst, &QAction::triggered, this, [this](bool checked) {
        takeBackFlip(menus.DoSeekBurst, checked);
        m_playerDialogs.DoSeekBurst_Click();
    });
    connect(menus.DoSensitivity, &QAction::triggered, this,
        [this] { m_playerDialogs.DoSensitivity_Click(); });

    connect(Slider, &DrawingSurface::clicked, this, [this] { m_locator.Slider_Click(); });
    connect(SliderClose, &QPushButton::clicked, this, [this] { m_locator.SliderClose_Click(); });
    connect(Slide, &DrawingSurface::pressed, this, [this] { m_locator.Slide_MouseDown(); });
    // Only the horizontal position of the release counts. The press handler above has already run
    // by then, the same order MusicMpris::locate keeps when it calls Slide_MouseDown before
    // LocateSecond.
    connect(Slide, &DrawingSurface::released, this,
        [this](QPointF at) { m_locator.Slide_MouseUp(at.x()); });
    connect(menus.DoDrop, &QAction::triggered, this, [this] { m_locator.DoDrop_Click(); });
}

} // namespace vantrak
