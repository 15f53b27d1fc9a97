/*
 * Gives each device command its fixed name.
 */
#include "platform/devicecommand.h"

namespace vantrak {

std::string_view CommandName(DeviceCommand command)
{
    switch (command) {
    case DeviceCommand::Open:
        return "Open";
    case DeviceCommand::Play:
        return "Play";
    case DeviceCommand::Stop:
        return "Stop";
    case DeviceCommand::Seek:
        return "Seek";
    case DeviceCommand::Eject:
        return "Eject";
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return {};
}

} // namespace vantrak
