/*
 * Tests a scan step in three stages: the target in milliseconds, the device steps that lead there,
 * and the whole step run on a simulated drive. The rig keeps the device in TMSF and switches to
 * milliseconds just to read or set a position, so the format has to be put back each time. Time
 * passes only when a test advances the clock, which lets positions be compared right after a step.
 */
#include "platform/cddevice.h"
#include "platform/clock.h"
#include "platform/simulateddrive.h"
#include "player/printers.h"
#include "player/scanstep.h"

#include <gtest/gtest.h>
#include <memory>

namespace vantrak {
namespace {

using Step = DeviceStep;

// The drive addresses whole frames, so a millisecond target lands within one frame.
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

TEST(ScanTarget, StepsByTheIntervalAndBackStepsFurther)
{
    struct Case {
        const char* name;
        ScanDirection direction;
        std::int32_t position, interval, target;
    };
    // Going back takes off 1880 ms on top of the interval: 60000 - 4700 - 1880 = 53420, so an
    // interval of 0 still moves to 58120. Targets may be negative, but a sum beyond 32 bits stops
    // at 2147483647.
    constexpr Case kCases[] = {
        { "ahead_ten_seconds", ScanDirection::Ahead, 60000, 9400, 69400 },
        { "back_five_seconds", ScanDirection::Back, 60000, 4700, 53420 },
        { "ahead_interval_0_stays", ScanDirection::Ahead, 60000, 0, 60000 },
        { "back_interval_0_still_moves", ScanDirection::Back, 60000, 0, 58120 },
        { "back_before_the_disc_is_not_clamped", ScanDirection::Back, 3000, 9400, -8280 },
        { "huge_interval_saturates", ScanDirection::Ahead, 60000, 2147483000, 2147483647 },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScanTargetMs(c.direction, c.position, c.interval), c.target);
    }
}

TEST(ScanStepPlan, SeekBurstPlaysFromTheTargetElseSeeksThenPlays)
{
    struct Case {
        const char* name;
        bool seekBurst, playing;
        DevicePlan steps;
        bool refresh;
    };
    // A burst plays straight from the target, while a seek needs a separate Play after it. When
    // halted, a Stop is added in both forms, but only the burst asks for a readout refresh.
    const Case kCases[] = {
        { "burst_playing", true, true, { Step::From(69400), Step::Issue(DeviceCommand::Play) },
            false },
        { "burst_halted", true, false,
            { Step::From(69400), Step::Issue(DeviceCommand::Play),
                Step::Issue(DeviceCommand::Stop) },
            true },
        { "seek_playing", false, true,
            { Step::To(69400), Step::Issue(DeviceCommand::Seek), Step::Issue(DeviceCommand::Play) },
            false },
        { "seek_halted", false, false,
            { Step::To(69400), Step::Issue(DeviceCommand::Seek), Step::Issue(DeviceCommand::Play),
                Step::Issue(DeviceCommand::Stop) },
            false },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto plan = PlanScanStep(ScanDirection::Ahead, 60000, 9400, c.seekBurst, c.playing);
        EXPECT_EQ(plan.targetMs, 69400);
        EXPECT_EQ(plan.steps, c.steps);
        EXPECT_EQ(plan.refreshReadouts, c.refresh);
    }
}

TEST(ScanStepPlan, BackwardScanBehindPrevOnlySeeks)
{
    // This seek takes off the bare interval, 60000 - 4700 = 55300, without the extra 1880, and is
    // not followed by a Play.
    EXPECT_EQ(PlanBackwardScanSeek(60000, 4700),
        (DevicePlan { Step::To(55300), Step::Issue(DeviceCommand::Seek) }));
}

// Track 1 of 10:00 from frame 150 (2000 ms of disc time), track 2 of 5:00 after it.
struct Rig {
    Rig()
    {
        auto owned
            = std::make_unique<SimulatedDrive>(clock, simulatedDisc({ { 10, 0 }, { 5, 0 } }));
        device = std::make_unique<CdDevice>(std::move(owned));
        device->Command(DeviceCommand::Open);
        device->setTimeFormat(kTimeFormatTmsf);
    }
    std::int32_t positionMs()
    {
        device->setTimeFormat(kTimeFormatMilliseconds);
        const auto p = device->Position();
        device->setTimeFormat(kTimeFormatTmsf);
        return p;
    }
    // A seek without a play leaves the drive stopped at the given time.
    void haltAt(std::int32_t ms)
    {
        device->setTimeFormat(kTimeFormatMilliseconds);
        device->setTo(ms);
        device->Command(DeviceCommand::Seek);
        device->setTimeFormat(kTimeFormatTmsf);
    }

    // Declared before device so that it is destroyed after it, since the drive inside device runs
    // on this clock.
    ManualClock clock;
    std::unique_ptr<CdDevice> device;
};

TEST(RunScanStep, MovesTheDriveAndEndsInTmsf)
{
    struct Case {
        const char* name;
        ScanDirection direction;
        std::int32_t interval;
        bool seekBurst, playing;
        std::int32_t startMs, endMs;
    };
    // While playing, the drive is started at startMs and the step taken at once.
    constexpr Case kCases[] = {
        { "ahead_playing", ScanDirection::Ahead, 9400, false, true, 62000, 71400 },
        { "ahead_playing_burst", ScanDirection::Ahead, 9400, true, true, 62000, 71400 },
        { "back_halted", ScanDirection::Back, 4700, false, false, 62000, 55420 },
        { "back_halted_burst", ScanDirection::Back, 4700, true, false, 62000, 55420 },
        { "ahead_interval_0", ScanDirection::Ahead, 0, false, false, 62000, 62000 },
        { "back_interval_0", ScanDirection::Back, 0, false, false, 62000, 60120 },
        { "back_past_the_start", ScanDirection::Back, 9400, false, false, 5000, 2000 },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // For playing cases the halt only sets the start: Play without a From goes on from there.
        rig.haltAt(c.startMs);
        if (c.playing)
            rig.device->Command(DeviceCommand::Play);
        const auto plan = RunScanStep(*rig.device, c.direction, c.interval, c.seekBurst, c.playing);

        // Checked before positionMs is called, which sets TMSF itself and would hide a wrong
        // format.
        EXPECT_EQ(rig.device->TimeFormat(), kTimeFormatTmsf);
        EXPECT_EQ(rig.device->Mode(), c.playing ? kModePlaying : kModeStopped);
        // Going back past the start, the target 5000 - 9400 - 1880 = -6280 ends at 2000, where
        // track 1 begins.
        EXPECT_NEAR(rig.positionMs(), c.endMs, kFrameMs);
        EXPECT_EQ(plan.refreshReadouts, c.seekBurst && !c.playing);
        if (c.playing) {
            rig.clock.advance(1000);
            EXPECT_NEAR(rig.positionMs(), c.endMs + 1000, kFrameMs) << "plays on from the target";
        }
    }
}

} // namespace
} // namespace vantrak
