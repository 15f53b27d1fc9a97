/*
 * Checks how disc positions and track lengths are packed into 32-bit integers and read back, then
 * runs a CdDevice over a simulated drive to check the values it reports. In both formats the first
 * field sits in the lowest byte: track, minutes, seconds, frames for a position, and minutes,
 * seconds, frames for a length.
 */
#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/clock.h"
#include "platform/simulateddrive.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(CdWrapper, TmsfPositionsReadBack)
{
    struct Case {
        const char* name;
        int track, minutes, seconds, frames;
        std::int32_t packed;
        int seconds_into_track;
    };
    // Read from the top byte down, 0x1E050104 is frame 30, second 5, minute 1, track 4, and 1 * 60
    // + 5 gives 65 seconds.
    constexpr Case cases[] = {
        { "track_4_at_1_05_frame_30", 4, 1, 5, 30, 0x1E050104, 65 },
        { "bare_track", 7, 0, 0, 0, 7, 0 },
        { "last_frame_of_a_long_track", 99, 79, 59, 74, 0x4A3B4F63, 79 * 60 + 59 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tmsf = PackTmsf(c.track, c.minutes, c.seconds, c.frames);
        EXPECT_EQ(tmsf, c.packed);
        EXPECT_EQ(TrackOf(tmsf), c.track);
        // Frames are dropped, not rounded: 79:59 and 74 frames gives 4799 seconds, not 4800.
        EXPECT_EQ(SecondsIntoTrack(tmsf), c.seconds_into_track);
    }
}

TEST(CdWrapper, MsfLengthsReadBack)
{
    struct Case {
        const char* name;
        int minutes, seconds, frames;
        std::int32_t packed;
        int length_seconds;
    };
    // 0x00321403 holds 0x32 = 50 frames, 0x14 = 20 seconds and 3 minutes, so 200 seconds.
    constexpr Case cases[] = {
        { "3_min_20_s_50_frames", 3, 20, 50, 0x00321403, 200 },
        { "frames_do_not_count", 0, 0, 74, 0x004A0000, 0 },
        { "long_track", 74, 33, 0, 0x0000214A, 74 * 60 + 33 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto msf = PackMsf(c.minutes, c.seconds, c.frames);
        EXPECT_EQ(msf, c.packed);
        EXPECT_EQ(TrackLengthInSeconds(msf), c.length_seconds);
    }
}

TEST(CdWrapper, TmsfTargetIsAtFrame1)
{
    // Spells out the byte weights; the last term, 16777216, is a 1 in the top byte, the frame
    // field.
    EXPECT_EQ(TmsfTarget(3, 2, 10), 3 + 2 * 256 + 10 * 65536 + 16777216);
    EXPECT_EQ(TmsfTarget(1, 0, 0), PackTmsf(1, 0, 0, 1));
}

// The device reads a 3 min 20 s 50 frames track as MSF 3, 20, 50: 200 seconds.
TEST(CdWrapper, TrackLengthOfARealTrackGivesItsSeconds)
{
    // Declared before the device so that it outlives the drive that was given it.
    ManualClock clock;
    CdDevice device(std::make_unique<SimulatedDrive>(clock, simulatedDisc({ { 3, 20, 50 } })));
    device.Command(DeviceCommand::Open);
    device.setTrack(1);
    const auto length = device.TrackLength();
    EXPECT_EQ(length, PackMsf(3, 20, 50));
    EXPECT_EQ(TrackLengthInSeconds(length), 200);
}

TEST(CdWrapper, DiscIdentityReadsTracks1To3AndReselectsTheTrack)
{
    struct Case {
        const char* name;
        std::optional<DiscContents> disc;
        DiscIdentity identity;
    };
    // A fourth track must not show in the identity, and a track the disc lacks counts as 0.
    const Case cases[] = {
        { "four_tracks", simulatedDisc({ { 3, 20, 50 }, { 4, 5 }, { 5, 10, 12 }, { 1, 0 } }),
            { PackMsf(3, 20, 50), PackMsf(4, 5, 0), PackMsf(5, 10, 12) } },
        { "two_tracks", simulatedDisc({ { 3, 20, 50 }, { 4, 5 } }),
            { PackMsf(3, 20, 50), PackMsf(4, 5, 0), 0 } },
        { "no_disc", std::nullopt, { 0, 0, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        CdDevice device(c.disc ? std::make_unique<SimulatedDrive>(clock, *c.disc)
                               : std::make_unique<SimulatedDrive>(clock));
        device.Command(DeviceCommand::Open);
        device.setTimeFormat(kTimeFormatTmsf);
        // Track 4 lies outside the three tracks being read, so finding it selected afterwards
        // shows that the selection was put back, even with two tracks or no disc.
        device.setTrack(4);
        EXPECT_EQ(ReadDiscIdentity(device), c.identity);
        EXPECT_EQ(device.Track(), 4);
    }
}

} // namespace
} // namespace vantrak
