#pragma once

#include "platform/devicecommand.h"

#include <cstdint>
#include <vector>

namespace vantrak {

class CdDevice;

// One thing a handler does to the device: set From or To for the next command, clear the
// wait flag, or issue a command (always with Notify cleared first). A handler's device work is
// worked out as a list of these, so a test can read the plan and the drive can carry it out.
struct DeviceStep {
    enum class Kind { SetFrom, SetTo, ClearWait, Issue };

    Kind kind;
    std::int32_t value = 0; // SetFrom, SetTo
    DeviceCommand command = DeviceCommand::Open; // Issue

    static constexpr DeviceStep From(std::int32_t v) { return { Kind::SetFrom, v }; }
    static constexpr DeviceStep To(std::int32_t v) { return { Kind::SetTo, v }; }
    static constexpr DeviceStep ClearWait() { return { Kind::ClearWait }; }
    static constexpr DeviceStep Issue(DeviceCommand c) { return { Kind::Issue, 0, c }; }

    friend bool operator==(const DeviceStep&, const DeviceStep&) = default;
};

using DevicePlan = std::vector<DeviceStep>;

// Carries out the steps in order, in whatever time format the device is in.
void CarryOut(CdDevice& device, const DevicePlan& plan);

} // namespace vantrak
