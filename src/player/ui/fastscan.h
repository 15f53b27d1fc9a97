#pragma once

#include "player/scanstep.h"

namespace vantrak {

class Music;
class PictureControl;

// Fast scan: the buttons FastScanAhead and FastScanBack, the automatic scan while scan lock is
// engaged (also the backward one behind Prev) and the Scan Lock Interval command.
//
// An automatic scan is a loop inside the release handler that lets pending events run once
// per pass, so the tick, the status update and every handler go on working while it runs.
// They end it by switching scan lock off; the close sequence asks it to end through
// ScanStopRequested. The loop leaves the device in TMSF.
class FastScan final {
public:
    explicit FastScan(Music& music);

    void FastScanAhead_MouseDown();
    void FastScanAhead_MouseUp();
    void FastScanBack_MouseDown();
    void FastScanBack_MouseUp();

    // Prev while scan lock is engaged: seeks back by the interval, pass after pass.
    void AutoScanBack();

    // "Scan &Lock Interval".
    void DoScanLockInt_Click();

private:
    void press(ScanDirection direction);
    void release(ScanDirection direction);
    void step(ScanDirection direction);
    // One pass's wait for events, until the next step is due. False when the scan has to end.
    bool waitForNextPass(std::int64_t nextStepAtMs);
    PictureControl* buttonOf(ScanDirection direction) const;

    Music& m_music;
};

} // namespace vantrak
