#pragma once

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace vantrak {

class CdDevice;
class ControlWrites;
class FastScan;
class Locator;
class PictureControl;
class PlayerModel;
class PlayerPanel;
class Readouts;
class SelectionAreaHost;
class Transport;
struct MusicMenus;
struct Services;

// The controls standby greys, disables, hides or blinks.
struct StandbyControls {
    QLabel* CurrentTrack = nullptr;
    QLabel* ReadOut = nullptr;
    QLabel* Status = nullptr;
    QLabel* Counter = nullptr;
    PictureControl* Elapsed = nullptr;
    QLabel* TitleName = nullptr;
    QLabel* ArtistName = nullptr;
    QLabel* SongTitle = nullptr;
    QLabel* TotalTime = nullptr;
    PictureControl* CDisk = nullptr;
    PictureControl* StandbyLight = nullptr;
    QWidget* Slider = nullptr;
    QPushButton* ScanLock = nullptr;
    PictureControl* Volume = nullptr;
    QPushButton* DropDown = nullptr;
    PictureControl* FastScanBack = nullptr;
    PictureControl* FastScanAhead = nullptr;
    QTimer* Timer1 = nullptr;
};

// The other handler groups standby calls on its way in and out.
struct StandbyPeers {
    Transport& transport;
    Readouts& readouts;
    FastScan& fastScan;
    Locator& locator;
    SelectionAreaHost& selectionArea;
};

// Standby: the lamp StandbyLight toggles it (and the two menu commands run the lamp's click);
// entering pauses play, greys the readouts, disables the menus and most controls and slows the
// tick to a blink; leaving undoes all that and, with auto-restart, resumes play.
class Standby final {
public:
    Standby(PlayerPanel& panel, PlayerModel& model, CdDevice& device, ControlWrites& writes,
        const Services& services, const MusicMenus& menus, QWidget& window, StandbyPeers peers);

    // The controls exist once the window has made them; nothing here runs before.
    void setControls(const StandbyControls& controls) { m_controls = controls; }

    void StandbyLight_Click();
    void DoPutPlayerInStandbyMode_Click();
    void DoStandbyOff_Click();
    // Flips the auto-restart option and its check mark.
    void DoAutoRestart_Click();

    // The presentation of standby, on or off.
    void SetStandbyMode(bool on);
    // One blink of the tick in standby: the lamp goes on or off, and the caption of a
    // minimised window alternates between standing by and blank.
    void blinkStandby();

private:
    void enter();
    void leave();
    void enableControls(bool enabled);

    PlayerPanel& m_panel;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    const Services& m_services;
    const MusicMenus& m_menus;
    QWidget& m_window;
    StandbyPeers m_peers;
    StandbyControls m_controls;
    bool m_selectionWasOpen = false;
    bool m_locatorWasOpen = false;
    // The lamp is lit (it shows lit from entering standby, then blinks).
    bool m_lampLit = false;
    bool m_standbyCaptionShown = false;
};

} // namespace vantrak
