#pragma once

#include "player/transportrules.h"

class QLabel;
class QListWidget;
class QPushButton;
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
class SoundBar;
class TrackProgramming;
struct MusicMenus;

// The controls the transport writes, filled in by the window once they exist.
struct TransportControls {
    QWidget* window = nullptr;
    SoundBar* Sound = nullptr;
    QListWidget* TrackList = nullptr;
    QListWidget* Selected = nullptr;
    QListWidget* RandomTracks = nullptr;
    QLabel* TitleName = nullptr;
    QLabel* ArtistName = nullptr;
    QLabel* SongTitle = nullptr;
    QLabel* TotalTime = nullptr;
    PictureControl* CDisk = nullptr;
    QPushButton* PlaySelected = nullptr;
};

// Everything the transport works with.
struct TransportParts {
    PlayerPanel& panel;
    PlayerModel& model;
    CdDevice& device;
    ControlWrites& writes;
    const TransportControls& controls;
    const MusicMenus& menus;
    Readouts& readouts;
    FastScan& fastScan;
    Locator& locator;
    TrackProgramming& trackProgramming;
};

// The transport: the six buttons of Sound, the full stop and the Main Cluster menu items.
//
// The button handlers follow the bar's veto protocol: `cancel` comes in false for a button
// press, and a handler that sets it keeps the bar's own action from following. The menu items
// call the same handlers with `cancel` already true, which is how Prev and Next tell a menu
// call from a press.
class Transport final {
public:
    explicit Transport(const TransportParts& parts);

    void Prev_Click(bool& cancel);
    void Next_Click(bool& cancel);
    void Play_Click(bool& cancel);
    void Pause_Click(bool& cancel);
    // Runs the full stop; the bar's own stop follows a press.
    void Stop_Click(bool& cancel);
    void Eject_Click(bool& cancel);
    // After the bar's own eject has opened the door.
    void Eject_Done();

    // Stop and rewind to track 1, leaving the player halted and "PAUSED".
    void FullStop();

    void DoPushScanBack_Click();
    void DoPushScanForward_Click();
    void DoPushPlay_Click();
    void DoPushPause_Click();
    void DoPushStop_Click();
    void DoPushEject_Click();
    // The Player Actions menu is opening.
    void DoPlayer_Click();
    void SetClusterItems(const TransportSet& items);

private:
    // True when this was the full stop's rewind, which goes on by itself.
    bool prevWhileHalted();
    void prevWhilePlaying(bool fromMenu);
    // Selects the next track on the device, the Next button following the step's rule.
    int stepNextTrack();
    void showStoppedCounter();
    void showHaltedStatus();

    Locator& m_locator;
    PlayerPanel& m_panel;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    const TransportControls& m_controls;
    const MusicMenus& m_menus;
    Readouts& m_readouts;
    FastScan& m_fastScan;
    TrackProgramming& m_trackProgramming;
};

} // namespace vantrak
