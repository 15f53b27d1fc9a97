/*
 * Writes a device step in readable form, such as From=4 or Wait off, so that gtest shows a failed
 * plan comparison as steps rather than bytes.
 */
#pragma once

#include "player/devicesteps.h"

#include <ostream>

namespace vantrak {

inline void PrintTo(const DeviceStep& step, std::ostream* os)
{
    switch (step.kind) {
    case DeviceStep::Kind::SetFrom:
        *os << "From=" << step.value;
        break;
    case DeviceStep::Kind::SetTo:
        *os << "To=" << step.value;
        break;
    case DeviceStep::Kind::ClearWait:
        *os << "Wait off";
        break;
    case DeviceStep::Kind::Issue:
        *os << CommandName(step.command);
        break;
    }
}

} // namespace vantrak
