#pragma once

#include <string_view>

namespace vantrak {

// The MCI commands the player issues to the CD device. A command the device does not know
// cannot be written.
enum class DeviceCommand { Open, Play, Stop, Seek, Eject };

// The command's MCI name ("Play", "Seek", ...), as the device reports it.
std::string_view CommandName(DeviceCommand command);

} // namespace vantrak
