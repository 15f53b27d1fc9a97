/*
 * Runs one plan through CarryOut on a simulated drive and compares the command text, the notify
 * count and the wait flag afterwards.
 */
#include "platform/cddevice.h"
#include "platform/clock.h"
#include "platform/simulateddrive.h"
#include "player/devicesteps.h"
#include "player/printers.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vantrak {
namespace {

TEST(CarryOut, IssuesEachCommandWithItsParametersAndNotifyOff)
{
    ManualClock clock;
    CdDevice device(std::make_unique<SimulatedDrive>(clock, simulatedDisc({ { 3, 0 }, { 3, 0 } })));
    device.Command(DeviceCommand::Open);
    std::vector<std::string> commands;
    int notified = 0;
    // Hooked up after Open, so the list holds only what CarryOut issues.
    device.onCommand = [&](std::string_view c) { commands.emplace_back(c); };
    device.onNotify = [&] { ++notified; };

    // Both are switched on first so that the checks below cannot pass on flags that were already
    // off.
    device.setNotify(true);
    device.setWait(true);
    CarryOut(device,
        { DeviceStep::From(2), DeviceStep::ClearWait(), DeviceStep::Issue(DeviceCommand::Play),
            DeviceStep::To(1), DeviceStep::Issue(DeviceCommand::Seek) });

    // Play takes the From, leaving Seek with just its own To.
    EXPECT_EQ(commands, (std::vector<std::string> { "Play 2->", "Seek 1" }));
    EXPECT_EQ(notified, 0);
    EXPECT_FALSE(device.Wait());
}

} // namespace
} // namespace vantrak
