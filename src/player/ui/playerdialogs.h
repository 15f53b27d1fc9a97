#pragma once

class QTimer;
class QWidget;

namespace vantrak {

class CdDevice;
class ControlWrites;
class PlayerModel;
class PlayerPanel;
class Readouts;
class SoundBar;
struct MusicMenus;
struct Services;

// The timers whose intervals the sensitivity dialog sets.
struct PlayerDialogsControls {
    QTimer* Timer1 = nullptr;
    SoundBar* Sound = nullptr;
};

// The player's small dialogs: Change Track (GoToIt and "&Go to a Track..."), Seek Burst
// Setting and Player Timer Sensitivity. Each dialog is created when opened and gone when its
// command returns; its result is written back here.
class PlayerDialogs final {
public:
    PlayerDialogs(PlayerPanel& panel, PlayerModel& model, CdDevice& device, ControlWrites& writes,
        const Services& services, const MusicMenus& menus, Readouts& readouts, QWidget& window);

    // The controls exist once the window has made them; nothing here runs before.
    void setControls(const PlayerDialogsControls& controls) { m_controls = controls; }

    void GoToIt_Click();
    void DoGoToIt_Click();
    void DoSeekBurst_Click();
    void DoSensitivity_Click();

private:
    void goToTrack(int track);

    PlayerPanel& m_panel;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    const Services& m_services;
    const MusicMenus& m_menus;
    Readouts& m_readouts;
    QWidget& m_window;
    PlayerDialogsControls m_controls;
};

} // namespace vantrak
