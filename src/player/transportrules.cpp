/*
 * Decides button states and target tracks from plain numbers and flags, without touching the
 * device or a control; the caller applies the result.
 */
#include "player/transportrules.h"

#include "platform/cddevice.h"

#include <algorithm>

namespace vantrak {

std::optional<TransportSet> ClusterItemsFor(int mode, bool paused)
{
    switch (mode) {
    case kModeOpen:
        return kButtonsOff;
    case kModeStopped:
        if (paused)
            return kButtonsHalted;
        // Stopped by itself: nothing to go back to and nothing to stop.
        return TransportSet { false, true, true, false, false, true };
    case kModePlaying:
        return kButtonsPlaying;
    default:
        return std::nullopt;
    }
}

std::optional<TransportSet> HaltedButtonsAt(int track, int tracks)
{
    // Track 1 is taken here even on a one-track disc, so track 1 of 1 gets kButtonsHalted, not the
    // last-track set.
    if (track == 1 || (track > 1 && track < tracks))
        return kButtonsHalted;
    if (track == tracks && track > 1)
        return kButtonsHaltedAtLastTrack;
    return std::nullopt;
}

NextTrackStep PlanNextTrack(int selectedTrack, int deviceTracks, int readoutTracks)
{
    const int next = selectedTrack + 1;
    if (next == deviceTracks)
        return { next, false };
    // Selected 12 of 12 gives next 13, so the step stays on track 12 with Next off.
    if (next > readoutTracks)
        return { deviceTracks, false };
    if (next <= deviceTracks)
        return { next, true };
    return { next, std::nullopt };
}

int PrevTrackWhenHalted(int selectedTrack, bool paused, int secondsIntoTrack)
{
    // Paused 12 seconds into track 5 gives 5; paused at 0 seconds gives 4.
    const int track = paused && secondsIntoTrack > 0 ? selectedTrack : selectedTrack - 1;
    return std::max(track, 1);
}

int PrevTrackWhenPlaying(int selectedTrack)
{
    return std::max(selectedTrack - 1, 1);
}

} // namespace vantrak
