#pragma once

#include "player/devicesteps.h"

#include <QLatin1String>
#include <cstdint>

namespace vantrak {

class CdDevice;

enum class ScanDirection { Ahead, Back };

// A backward step goes this much further back than the interval, so that the fragment the
// drive plays after the jump does not carry it back over the ground just scanned.
constexpr std::int32_t kBackStepCompensationMs = 1880;

// An automatic scan lets the drive play this long from each target before the next step, so
// the scan is heard as fragments and moves at a pace the eye can follow. A drive that carries
// out its commands at once would otherwise race through the disc in an instant.
constexpr int kScanFragmentMs = 300;

constexpr QLatin1String kStatusFastScanAhead("FAST SCAN AHEAD");
constexpr QLatin1String kStatusFastScanBack("FAST SCAN BACK");
QLatin1String FastScanStatus(ScanDirection direction);

// Captions of ScanLock: the first until the button is first used, then one of the others.
constexpr QLatin1String kScanLockOffAtStart("Scan L&ock Off");
constexpr QLatin1String kScanLockIsOn("Scan L&ock Is On");
constexpr QLatin1String kScanLockIsOff("Scan L&ock Is Off");

// Where one step from positionMs lands, in milliseconds of disc time. A target before the
// start of the disc is left for the drive to deal with.
std::int32_t ScanTargetMs(
    ScanDirection direction, std::int32_t positionMs, std::int32_t intervalMs);

// One scan step, in milliseconds. A playing disc plays on from the target; a halted one ends
// halted there. refreshReadouts: the step moved a halted disc with a play-and-stop burst, so
// the time and track readouts are brought up to date at once.
struct ScanStepPlan {
    std::int32_t targetMs = 0;
    DevicePlan steps;
    bool refreshReadouts = false;
};
ScanStepPlan PlanScanStep(ScanDirection direction, std::int32_t positionMs, std::int32_t intervalMs,
    bool seekBurstOn, bool playing);

// Runs one step on the device: selects milliseconds, reads the position, carries out the plan
// and selects TMSF again. Returns the plan it carried out.
ScanStepPlan RunScanStep(CdDevice& device, ScanDirection direction, std::int32_t intervalMs,
    bool seekBurstOn, bool playing);

// One pass of the automatic backward scan behind Prev: a plain seek back by the interval,
// with no play and no compensation.
DevicePlan PlanBackwardScanSeek(std::int32_t positionMs, std::int32_t intervalMs);

} // namespace vantrak
