#pragma once

#include "platform/cdio/opendrive.h"

#include <functional>
#include <string>
#include <vector>

namespace vantrak {

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    DriveOptions options;
    std::string simulate; // track lengths of a simulated disc, for trying the window
    std::string file; // the disc image given by itself, as given (a path or a file:// URI)
    std::string catalogueDir; // as given, before expandCatalogueDir; empty: the working directory
    std::string error; // why it was refused, for standard error
};

// --drive DEVICE, --image FILE (also as --drive=DEVICE, --image=FILE), --demo, --analog,
// --simulate LENGTHS, --catalogue-dir DIR, --help (-h), --version (-v), and one disc image by
// itself (a path or a file:// URI), which means --image. The arguments come without the
// program name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The catalogue folder of --catalogue-dir: a leading "$XDG_DATA_HOME" becomes that folder
// (~/.local/share when it is not set), a leading "~" the home folder. A desktop entry cannot
// expand variables itself, so it passes "$XDG_DATA_HOME/vantrak" for the program to expand.
std::string expandCatalogueDir(
    const std::string& dir, const std::function<std::string(const char* name)>& environment);

std::string helpText(const std::string& program);
std::string versionText(const std::string& version);

} // namespace vantrak
