/*
 * Follows a track request from the typed text to the drive. ChosenTrack turns the text into a
 * track number or refuses it; PlanGoToTrack gives device steps that depend on whether the disc is
 * playing and on the seek-burst setting. The plan is checked twice, once as a list of steps and
 * once by carrying it out on a simulated drive with a clock the test moves by hand.
 */
#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/clock.h"
#include "platform/simulateddrive.h"
#include "player/gototrack.h"
#include "player/printers.h"

#include <gtest/gtest.h>
#include <memory>

namespace vantrak {
namespace {

using Step = DeviceStep;

TEST(ChosenTrack, AcceptsOneToTheReadoutsCount)
{
    struct Case {
        const char* name;
        const char* where;
        const char* readOut;
        std::optional<int> track;
    };
    // Text is read as a leading number, so "four" counts as 0 and falls below track 1. A readout
    // without a number gives no tracks at all, which is why even track 1 is refused there.
    const Case kCases[] = {
        { "first", "1", "10", 1 },
        { "last", "10", "10", 10 },
        { "beyond_the_disc", "12", "10", std::nullopt },
        { "zero", "0", "10", std::nullopt },
        { "negative", "-2", "10", std::nullopt },
        { "letters_count_as_0", "four", "10", std::nullopt },
        { "no_disc_placeholder", "1", "- - ", std::nullopt },
        { "fraction_keeps_the_whole_track", "4.7", "10", 4 },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            ChosenTrack(QString::fromLatin1(c.where), QString::fromLatin1(c.readOut)), c.track);
    }
}

TEST(ChosenTrack, RefusalNamesTheReadoutText)
{
    EXPECT_EQ(TrackRefusalMessage(u"10"), "You must pick a track from between 1 and 10!");
}

TEST(GoToTrackPlan, SeeksOrBurstsToTheTrackStart)
{
    struct Case {
        const char* name;
        bool playing, seekBurst;
        DevicePlan steps;
        bool refresh;
    };
    // The two playing rows expect the same steps: seek burst matters only when halted. The halted
    // burst, which plays and stops instead of seeking, is also the one row that asks for a readout
    // refresh.
    const Case kCases[] = {
        { "halted", false, false, { Step::From(4), Step::To(4), Step::Issue(DeviceCommand::Seek) },
            false },
        { "halted_burst", false, true,
            { Step::From(4), Step::Issue(DeviceCommand::Play), Step::Issue(DeviceCommand::Stop) },
            true },
        // The play that follows the seek has no end of its own: whatever the disc was playing
        // towards (a programme entry, a range) is left behind.
        { "playing", true, false,
            { Step::From(4), Step::To(4), Step::Issue(DeviceCommand::Seek),
                Step::Issue(DeviceCommand::Play) },
            false },
        { "playing_burst", true, true,
            { Step::From(4), Step::To(4), Step::Issue(DeviceCommand::Seek),
                Step::Issue(DeviceCommand::Play) },
            false },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto plan = PlanGoToTrack(4, c.playing, c.seekBurst);
        EXPECT_EQ(plan.steps, c.steps);
        EXPECT_EQ(plan.refreshReadouts, c.refresh);
    }
}

// Five tracks of 3:00. A disc playing towards an end (the start of track 2, as a programme
// entry does, or of track 5, as a range does) plays on from track 4 through to the end of the
// disc all the same.
TEST(GoToTrackPlan, CarriedOutOnADriveReachesTheTrackStartAndPlaysOn)
{
    struct Case {
        const char* name;
        bool playing, seekBurst;
        std::optional<int> playingTo; // the end the disc was playing towards
    };
    const Case kCases[] = {
        { "halted", false, false, std::nullopt },
        { "halted_burst", false, true, std::nullopt },
        { "playing", true, false, std::nullopt },
        { "playing_an_entry_that_ends_before_the_target", true, false, 2 },
        { "playing_a_range_that_ends_after_the_target", true, false, 5 },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        CdDevice device(std::make_unique<SimulatedDrive>(
            clock, simulatedDisc({ { 3, 0 }, { 3, 0 }, { 3, 0 }, { 3, 0 }, { 3, 0 } })));
        device.Command(DeviceCommand::Open);
        device.setTimeFormat(kTimeFormatTmsf);
        if (c.playing) {
            device.setFrom(1);
            if (c.playingTo)
                device.setTo(*c.playingTo);
            device.Command(DeviceCommand::Play);
        }
        // Half a minute in, a playing disc is still in track 1, so even the case that ends at
        // track 2 is playing when the plan runs.
        clock.advance(30000);

        CarryOut(device, PlanGoToTrack(4, c.playing, c.seekBurst).steps);
        // The clock has not moved during the plan, so the position is exactly the track start,
        // even after a play and a stop.
        EXPECT_EQ(device.Position(), PackTmsf(4, 0, 0, 0));
        EXPECT_EQ(device.Mode(), c.playing ? kModePlaying : kModeStopped);
        clock.advance(2000);
        EXPECT_EQ(device.Position(), c.playing ? PackTmsf(4, 0, 2, 0) : PackTmsf(4, 0, 0, 0));
        if (c.playing) {
            // Three more minutes cross from track 4 into track 5. Had the old end at track 5
            // survived, the disc would have stopped there instead of reaching 0:02 of that track.
            clock.advance(3 * 60 * 1000);
            EXPECT_EQ(device.Mode(), kModePlaying);
            EXPECT_EQ(device.Position(), PackTmsf(5, 0, 2, 0));
        }
    }
}

} // namespace
} // namespace vantrak
