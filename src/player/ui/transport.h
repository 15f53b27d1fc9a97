#pragma once

#include "player/transportrules.h"

namespace vantrak {

class Music;

// The transport: the six buttons of Sound, the full stop and the Main Cluster menu items.
//
// The button handlers follow the bar's veto protocol: `cancel` comes in false for a button
// press, and a handler that sets it keeps the bar's own action from following. The menu items
// call the same handlers with `cancel` already true, which is how Prev and Next tell a menu
// call from a press.
class Transport final {
public:
    explicit Transport(Music& music);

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

    Music& m_music;
};

} // namespace vantrak
