/*
 * Works out one scan jump through the disc and runs it. The planning functions are pure arithmetic
 * that yields a list of device steps, and RunScanStep supplies the position and carries the list
 * out. Positions and targets are milliseconds, so the device has to be in that time format from
 * reading the position until the last step is done.
 */
#include "player/scanstep.h"

#include "platform/cddevice.h"

#include <algorithm>
#include <limits>

namespace vantrak {

namespace {

std::int32_t saturate(std::int64_t value)
{
    // Sums are formed in 64 bits and pinned here, so a huge interval cannot overflow and wrap to
    // the other end.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

QLatin1String FastScanStatus(ScanDirection direction)
{
    return direction == ScanDirection::Ahead ? kStatusFastScanAhead : kStatusFastScanBack;
}

std::int32_t ScanTargetMs(ScanDirection direction, std::int32_t positionMs, std::int32_t intervalMs)
{
    const std::int64_t position = positionMs;
    if (direction == ScanDirection::Ahead)
        return saturate(position + intervalMs);
    // From 60000 with an interval of 4700 the target is 60000 - 4700 - 1880 = 53420. Near the
    // start of the disc the result can be negative.
    return saturate(position - intervalMs - kBackStepCompensationMs);
}

ScanStepPlan PlanScanStep(ScanDirection direction, std::int32_t positionMs, std::int32_t intervalMs,
    bool seekBurstOn, bool playing)
{
    ScanStepPlan plan;
    plan.targetMs = ScanTargetMs(direction, positionMs, intervalMs);
    if (seekBurstOn) {
        plan.steps = { DeviceStep::From(plan.targetMs), DeviceStep::Issue(DeviceCommand::Play) };
        if (!playing) {
            // The closing Stop leaves a disc that was halted before the step halted again at the
            // target.
            plan.steps.push_back(DeviceStep::Issue(DeviceCommand::Stop));
            plan.refreshReadouts = true;
        }
    } else {
        plan.steps = { DeviceStep::To(plan.targetMs), DeviceStep::Issue(DeviceCommand::Seek),
            DeviceStep::Issue(DeviceCommand::Play) };
        if (!playing)
            plan.steps.push_back(DeviceStep::Issue(DeviceCommand::Stop));
    }
    return plan;
}

ScanStepPlan RunScanStep(CdDevice& device, ScanDirection direction, std::int32_t intervalMs,
    bool seekBurstOn, bool playing)
{
    // Must come before Position(), whose value is added to an interval in milliseconds.
    device.setTimeFormat(kTimeFormatMilliseconds);
    auto plan = PlanScanStep(direction, device.Position(), intervalMs, seekBurstOn, playing);
    CarryOut(device, plan.steps);
    device.setTimeFormat(kTimeFormatTmsf);
    return plan;
}

DevicePlan PlanBackwardScanSeek(std::int32_t positionMs, std::int32_t intervalMs)
{
    return { DeviceStep::To(saturate(std::int64_t { positionMs } - intervalMs)),
        DeviceStep::Issue(DeviceCommand::Seek) };
}

} // namespace vantrak
