#pragma once

#include "player/scanstep.h"

#include <cstdint>

class QPushButton;
class QWidget;

namespace vantrak {

class CdDevice;
class ControlWrites;
class PictureControl;
class PlayerModel;
class PlayerPanel;
class Readouts;
struct Services;

// The scan buttons and the scan lock button.
struct FastScanControls {
    PictureControl* FastScanBack = nullptr;
    PictureControl* FastScanAhead = nullptr;
    QPushButton* ScanLock = nullptr;
};

// Fast scan: the buttons FastScanAhead and FastScanBack, scan lock, the automatic scan while
// scan lock is engaged (also the backward one behind Prev) and the Scan Lock Interval command.
//
// An automatic scan is a loop inside the release handler that lets pending events run once
// per pass, so the tick, the status update and every handler go on working while it runs.
// They end it by switching scan lock off; the close sequence asks it to end through
// ScanStopRequested. The loop leaves the device in TMSF.
//
// Every picture the two scan buttons show is written here, so the group knows which of them
// shows pressed.
class FastScan final {
public:
    FastScan(PlayerPanel& panel, PlayerModel& model, CdDevice& device, ControlWrites& writes,
        const Services& services, Readouts& readouts, QWidget& window);

    // The controls exist once the window has made them; nothing here runs before.
    void setControls(const FastScanControls& controls) { m_controls = controls; }

    void FastScanAhead_MouseDown();
    void FastScanAhead_MouseUp();
    void FastScanBack_MouseDown();
    void FastScanBack_MouseUp();

    // Prev while scan lock is engaged: seeks back by the interval, pass after pass.
    void AutoScanBack();

    // "Scan &Lock Interval".
    void DoScanLockInt_Click();

    // The scan lock button: engages or releases scan lock.
    void ScanLock_Click();
    void SwitchScanLockOff();

    // The scan buttons' normal or disabled pictures.
    void setScanPictures(bool enabled);

private:
    void press(ScanDirection direction);
    void release(ScanDirection direction);
    void step(ScanDirection direction);
    // One pass's wait for events, until the next step is due. False when the scan has to end.
    bool waitForNextPass(std::int64_t nextStepAtMs);
    void showPicture(ScanDirection direction, int cell);

    PlayerPanel& m_panel;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    const Services& m_services;
    Readouts& m_readouts;
    QWidget& m_window;
    FastScanControls m_controls;
    // Whether the back and the ahead button show their pressed picture.
    bool m_pressedShown[2] = { false, false };
};

} // namespace vantrak
