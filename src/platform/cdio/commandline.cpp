#include "platform/cdio/commandline.h"

namespace vantrak {

namespace {

CommandLine refuse(std::string error)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = std::move(error);
    return line;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        std::optional<std::string> value;
        if (const std::size_t equals = option.find('=');
            option.starts_with("--") && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
        }
        if (option == "--help" || option == "-h") {
            line.action = CommandLine::Action::ShowHelp;
            return line;
        }
        if (option == "--version" || option == "-v") {
            line.action = CommandLine::Action::ShowVersion;
            return line;
        }
        if (option == "--demo" || option == "--analog") {
            if (value)
                return refuse(option + " takes no value");
            (option == "--demo" ? line.options.demo : line.options.analog) = true;
            continue;
        }
        if (option == "--drive" || option == "--image" || option == "--simulate") {
            const std::string needs = option == "--drive" ? " needs a device"
                : option == "--image"                     ? " needs a file"
                                                          : " needs track lengths";
            if (!value) {
                if (i + 1 == arguments.size())
                    return refuse(option + needs);
                value = arguments[++i];
            }
            if (value->empty())
                return refuse(option + needs);
            (option == "--drive"          ? line.options.drive
                    : option == "--image" ? line.options.image
                                          : line.simulate)
                = *value;
            continue;
        }
        if (option.starts_with("-"))
            return refuse("unknown option \"" + arguments[i] + "\"");
        return refuse("unexpected argument \"" + arguments[i] + "\"");
    }
    if (!line.options.drive.empty() && !line.options.image.empty())
        return refuse("--drive and --image cannot be used together");
    if (line.options.demo && (!line.options.drive.empty() || !line.options.image.empty()))
        return refuse("--demo cannot be used with --drive or --image");
    if (!line.simulate.empty()
        && (line.options.demo || !line.options.drive.empty() || !line.options.image.empty()))
        return refuse("--simulate cannot be used with --drive, --image or --demo");
    return line;
}

std::string helpText(const std::string& program)
{
    return "Usage: " + program
        + " [--drive DEVICE | --image FILE | --demo | --simulate LENGTHS] [--analog]\n"
          "Plays audio CDs from a drive or a disc image, and keeps a catalogue of your discs.\n"
          "\n"
          "  --drive DEVICE  play the CD in this drive (for example /dev/sr0)\n"
          "  --image FILE    play a disc image (CUE/BIN, cdrdao TOC or NRG)\n"
          "  --demo          play the built-in demo disc\n"
          "  --analog        let the drive play through its own audio output\n"
          "  --simulate LENGTHS\n"
          "                  a simulated drive with a disc of these track lengths, for\n"
          "                  trying the player without a disc (\"3:20.50 4:05 5:10\")\n"
          "  -h, --help      show this help and exit\n"
          "  -v, --version   show the version and exit\n"
          "\n"
          "With no drive or image given, Vantrak plays the first CD drive it finds,\n"
          "or its demo disc when there is none.\n";
}

std::string versionText(const std::string& version)
{
    return "Vantrak " + version + "\n";
}

} // namespace vantrak
