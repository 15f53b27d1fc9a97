#pragma once

#include "platform/cdwrapper.h"

#include <optional>

namespace vantrak {

constexpr TransportSet kButtonsOff {};
constexpr TransportSet kButtonsPlaying { true, true, false, true, true, true };
constexpr TransportSet kButtonsHalted { true, true, true, false, true, true };
constexpr TransportSet kButtonsHaltedAtLastTrack { true, false, true, false, true, true };
// A disc that has just come in and been identified: nothing before track 1.
constexpr TransportSet kButtonsIdentified { false, true, true, false, true, true };

// The Main Cluster items for a device mode; nullopt leaves them as they are.
std::optional<TransportSet> ClusterItemsFor(int mode, bool paused);

// The buttons of a halted player at `track` of `tracks`; nullopt where the tick leaves them
// alone (no track yet, or a track beyond the disc).
std::optional<TransportSet> HaltedButtonsAt(int track, int tracks);

// One step of Next from the selected track. `readoutTracks` is the number the track-count
// readout shows, which bounds the step when the device's count disagrees.
struct NextTrackStep {
    int track;
    // The Next button's new state, with Prev switched on; nullopt leaves both as they are.
    std::optional<bool> nextEnabled;
};
NextTrackStep PlanNextTrack(int selectedTrack, int deviceTracks, int readoutTracks);

// Prev while halted: back to the start of the current track when the user paused inside it,
// else to the track before; never before track 1.
int PrevTrackWhenHalted(int selectedTrack, bool paused, int secondsIntoTrack);
// Prev while playing: the track before, never before track 1.
int PrevTrackWhenPlaying(int selectedTrack);

} // namespace vantrak
