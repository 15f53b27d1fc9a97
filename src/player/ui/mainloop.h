#pragma once

#include "player/tickplan.h"

#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QString;
class QWidget;

namespace vantrak {

class CdDevice;
class ControlWrites;
class DiscCatalogue;
class Locator;
class PictureControl;
class PlayerModel;
class PlayerPanel;
class Readouts;
class SoundBar;
class Standby;
class TrackProgramming;
class Transport;
struct Services;

// The controls the main loop looks at and writes, filled in by the window once they exist.
struct MainLoopControls {
    QWidget* window = nullptr;
    SoundBar* Sound = nullptr;
    QListWidget* TrackList = nullptr;
    QListWidget* Selected = nullptr;
    QLabel* TitleName = nullptr;
    QLabel* ArtistName = nullptr;
    QLabel* SongTitle = nullptr;
    QLabel* TotalTime = nullptr;
    PictureControl* CDisk = nullptr;
    QPushButton* PlaySelected = nullptr;
    QPushButton* ScanLock = nullptr;
    QPushButton* Save = nullptr;
    QRadioButton* Specific = nullptr;
};

// What the main loop asks of whoever watches the ticks.
class MainLoopHost {
public:
    // Called at the end of every Timer1 tick.
    virtual void Timer1_Ended() = 0;

protected:
    ~MainLoopHost() = default;
};

// Everything the main loop works with.
struct MainLoopParts {
    MainLoopHost& host;
    PlayerPanel& panel;
    PlayerModel& model;
    CdDevice& device;
    ControlWrites& writes;
    const Services& services;
    const MainLoopControls& controls;
    Readouts& readouts;
    Transport& transport;
    Standby& standby;
    Locator& locator;
    DiscCatalogue& discCatalogue;
    TrackProgramming& trackProgramming;
};

// The main loop: the Timer1 tick, the status update and completion events of Sound, and the
// restore of the caption.
class MainLoop final {
public:
    explicit MainLoop(const MainLoopParts& parts);

    void Timer1_Timer();
    void Sound_StatusUpdate();
    // A command issued with Notify set has been carried out.
    void Sound_Done();
    // The window was resized, restored or minimised.
    void Form_Resize();

private:
    // Brings `s` up to date with the model, the window and the reading; says what in it
    // changed.
    TickChange snapshot(TickSnapshot& s, TickPhase phase, const TickReading& reading,
        const QString& titleAtStart, int tracksAtStart) const;
    // Carries out one step of a tick's plan.
    void apply(const TickStep& step);
    QWidget* controlOf(TickControl control) const;

    MainLoopHost& m_host;
    PlayerPanel& m_panel;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    const Services& m_services;
    const MainLoopControls& m_controls;
    Readouts& m_readouts;
    Transport& m_transport;
    Standby& m_standby;
    Locator& m_locator;
    DiscCatalogue& m_discCatalogue;
    TrackProgramming& m_trackProgramming;

    TickPlanner m_planner;
    bool m_planning = false;
};

} // namespace vantrak
