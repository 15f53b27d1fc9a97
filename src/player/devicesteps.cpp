/*
 * Replays a finished plan on the CD device strictly in list order, so a From or To value must
 * stand ahead of the Issue step that is to use it.
 */
#include "player/devicesteps.h"

#include "platform/cddevice.h"

namespace vantrak {

void CarryOut(CdDevice& device, const DevicePlan& plan)
{
    for (const auto& step : plan) {
        switch (step.kind) {
        case DeviceStep::Kind::SetFrom:
            device.setFrom(step.value);
            break;
        case DeviceStep::Kind::SetTo:
            device.setTo(step.value);
            break;
        case DeviceStep::Kind::ClearWait:
            device.setWait(false);
            break;
        case DeviceStep::Kind::Issue:
            device.setNotify(false);
            device.Command(step.command);
            break;
        }
    }
}

} // namespace vantrak
