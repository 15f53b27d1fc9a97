#pragma once

#include "platform/cdio/opendrive.h"

#include <string>
#include <vector>

namespace vantrak {

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    DriveOptions options;
    std::string simulate; // track lengths of a simulated disc, for trying the window
    std::string error; // why it was refused, for standard error
};

// --drive DEVICE, --image FILE (also as --drive=DEVICE, --image=FILE), --demo, --analog,
// --simulate LENGTHS, --help (-h), --version (-v). The arguments come without the program name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string helpText(const std::string& program);
std::string versionText(const std::string& version);

} // namespace vantrak
