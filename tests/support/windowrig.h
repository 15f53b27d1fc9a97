#pragma once

#include "platform/cddevice.h"
#include "platform/simulateddrive.h"
#include "platform/ui/services.h"
#include "player/ui/music.h"
#include "support/scripted.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak {

// The real main window on a simulated drive, with the manual clock and scripted services:
// what every window test builds on. Nothing runs by itself; a test moves the clock and raises
// the tick and the status update as its own fixture says.
class WindowRig {
public:
    WindowRig() = default;
    WindowRig(const WindowRig&) = delete;
    WindowRig& operator=(const WindowRig&) = delete;
    virtual ~WindowRig() { music.reset(); }

    // Puts the drive behind a new device; every device command is recorded in `commands`.
    // Any window there was is closed first.
    void attachDrive(std::unique_ptr<SimulatedDrive> simulated)
    {
        music.reset();
        drive = simulated.get();
        device = std::make_unique<CdDevice>(std::move(simulated));
        device->onCommand = [this](std::string_view command) { commands.emplace_back(command); };
    }

    // Creates the window on the drive and shows it. `services` stand in for the scripted ones
    // when a test gives its own; `beforeShow` prepares the window before it loads.
    void startWindow(std::unique_ptr<SimulatedDrive> simulated,
        std::optional<Services> services = {}, const std::function<void(Music&)>& beforeShow = {})
    {
        attachDrive(std::move(simulated));
        music = std::make_unique<Music>(services ? *services : s.services(), *device);
        if (beforeShow)
            beforeShow(*music);
        music->show();
    }

    void tick() { music->mainLoop().Timer1_Timer(); }
    void statusUpdate() { music->mainLoop().Sound_StatusUpdate(); }

    // Where the drive is, in the given time format, without disturbing the player's format.
    std::int32_t devicePositionIn(int format)
    {
        const int before = device->TimeFormat();
        device->setTimeFormat(format);
        const auto position = device->Position();
        device->setTimeFormat(before);
        return position;
    }

    ScriptedServices s;
    SimulatedDrive* drive = nullptr;
    std::unique_ptr<CdDevice> device;
    std::unique_ptr<Music> music;
    std::vector<std::string> commands;
};

} // namespace vantrak
