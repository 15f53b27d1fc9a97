/*
 * Checks which transport buttons go with a drive mode or track, and which track a step forward or
 * back leads to. The button rules answer with an optional set, where nullopt means that the
 * buttons stay as they are, which is not the same as kButtonsOff. The track rules are tried mainly
 * at the ends of the disc, where a step must hold still or switch Next off.
 */
#include "platform/cddevice.h"
#include "player/transportrules.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(ClusterItemsFor, FollowTheDeviceMode)
{
    struct Case {
        const char* name;
        int mode;
        bool paused;
        std::optional<TransportSet> items;
    };
    // Only paused separates the two stopped rows: a halt by the user has the first and fifth items
    // on, a stop by itself has them off.
    const Case cases[] = {
        { "drawer open", kModeOpen, false, kButtonsOff },
        { "halted by the user", kModeStopped, true,
            TransportSet { true, true, true, false, true, true } },
        { "stopped by itself", kModeStopped, false,
            TransportSet { false, true, true, false, false, true } },
        { "playing", kModePlaying, false, TransportSet { true, true, false, true, true, true } },
        { "not ready leaves them", kModeNotReady, false, std::nullopt },
        { "seeking leaves them", kModeSeeking, true, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClusterItemsFor(c.mode, c.paused), c.items);
    }
}

TEST(HaltedButtonsAt, NextOffOnlyAtTheLastTrack)
{
    struct Case {
        const char* name;
        int track, tracks;
        std::optional<TransportSet> buttons;
    };
    // Next goes off at 5 of 5 but not at 1 of 1. Tracks 0 and 7 are not on a disc of five and
    // change nothing, while a count of 0 still gives track 1 its buttons.
    const Case cases[] = {
        { "first of five", 1, 5, kButtonsHalted },
        { "middle", 3, 5, kButtonsHalted },
        { "last", 5, 5, kButtonsHaltedAtLastTrack },
        { "a one-track disc keeps Next", 1, 1, kButtonsHalted },
        { "track count not shown yet", 1, 0, kButtonsHalted },
        { "no track", 0, 5, std::nullopt },
        { "beyond the disc", 7, 5, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HaltedButtonsAt(c.track, c.tracks), c.buttons);
    }
}

TEST(PlanNextTrack, NeverPassesTheLastTrack)
{
    struct Case {
        const char* name;
        int selected, deviceTracks, readoutTracks;
        int track;
        // Nullopt leaves the Next button alone; true or false sets it.
        std::optional<bool> nextEnabled;
    };
    // The readout decides whether a step is taken, the device count where it ends. Selected 3 with
    // a readout of 3 is at the end, so it goes to the device's last track, 5. Selected 5 with a
    // readout of 9 steps on to 6, past the device's 5, and Next is not touched.
    const Case cases[] = {
        { "to a middle track", 2, 5, 5, 3, true },
        { "to the last track disables Next", 4, 5, 5, 5, false },
        { "from the last track stays there", 5, 5, 5, 5, false },
        { "the readout bounds the step", 3, 5, 3, 5, false },
        { "readout ahead of the device changes no button", 5, 5, 9, 6, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto step = PlanNextTrack(c.selected, c.deviceTracks, c.readoutTracks);
        EXPECT_EQ(step.track, c.track);
        EXPECT_EQ(step.nextEnabled, c.nextEnabled);
    }
}

TEST(PrevTrack, BackToTheTrackStartOrTheTrackBefore)
{
    struct Case {
        const char* name;
        int selected;
        bool paused;
        int intoTrack;
        int track;
    };
    // Going back to the start of the same track takes both paused and a position past 0: track 4
    // paused at 30 gives 4, paused at 0 gives 3.
    const Case cases[] = {
        { "paused inside a track: its start", 4, true, 30, 4 },
        { "paused at a track start: the track before", 4, true, 0, 3 },
        { "stopped by itself inside a track: the track before", 4, false, 30, 3 },
        { "never before track 1", 1, false, 0, 1 },
        { "no track selected", 0, false, 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrevTrackWhenHalted(c.selected, c.paused, c.intoTrack), c.track);
    }
    // While playing there is no position to pass in: the step goes to the track before, with track
    // 1 as the floor.
    EXPECT_EQ(PrevTrackWhenPlaying(1), 1);
    EXPECT_EQ(PrevTrackWhenPlaying(6), 5);
}

} // namespace
} // namespace vantrak
