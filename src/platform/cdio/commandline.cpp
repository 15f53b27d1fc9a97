/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, and holds the
 * help and version texts and the expansion of the catalogue folder. The first bad argument ends
 * the pass with a refusal, and a help or version option ends it with that action, so whatever
 * follows either is not looked at. Options that exclude each other are compared after the pass,
 * when all values are known. The catalogue folder is stored as typed, and expandCatalogueDir is a
 * separate step for the caller.
 */
#include "platform/cdio/commandline.h"

#include <QString>
#include <QUrl>
#include <optional>
#include <string_view>

namespace vantrak {

namespace {

CommandLine refuse(std::string error)
{
    // Starts from a fresh CommandLine, so a refusal carries none of the options read before it.
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = std::move(error);
    return line;
}

// The local path of a file given by itself: a file:// URI is decoded, anything else is a path.
std::optional<std::string> localPathOf(const std::string& file)
{
    const QString text = QString::fromStdString(file);
    if (!text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return file;
    const QUrl url(text);
    // A file on this machine only: no host, or "localhost".
    const bool here = url.host().isEmpty() || url.host() == QLatin1String("localhost");
    if (!url.isValid() || !url.isLocalFile() || !here || url.path().isEmpty())
        return std::nullopt;
    return url.path().toStdString();
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        std::optional<std::string> value;
        // Only long options are split, and at the first equals sign: --image=a=b.cue gives the
        // option --image and the value a=b.cue. A plain file name containing an equals sign stays
        // whole.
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
            // An attached value is refused even when empty, because --demo= still sets value.
            if (value)
                return refuse(option + " takes no value");
            (option == "--demo" ? line.options.demo : line.options.analog) = true;
            continue;
        }
        if (option == "--catalogue-dir") {
            if (!value) {
                if (i + 1 == arguments.size())
                    return refuse("--catalogue-dir needs a folder");
                // Takes the next argument as the value whatever it looks like, and moves i on so
                // that the loop does not read it again as an option.
                value = arguments[++i];
            }
            // Catches --catalogue-dir= and an empty argument. An empty catalogueDir would
            // otherwise pass for the option not being given.
            if (value->empty())
                return refuse("--catalogue-dir needs a folder");
            line.catalogueDir = *value;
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
            // The checks after the loop take an empty string to mean that the option was not
            // given, so an empty value must not get through. When an option is repeated, the last
            // value stands.
            if (value->empty())
                return refuse(option + needs);
            (option == "--drive"          ? line.options.drive
                    : option == "--image" ? line.options.image
                                          : line.simulate)
                = *value;
            continue;
        }
        // The message quotes arguments[i], since option has lost any value after the equals sign.
        // A file whose name begins with a dash has to be given with a folder in front, such as
        // ./-a.cue.
        if (option.starts_with("-"))
            return refuse("unknown option \"" + arguments[i] + "\"");
        // One disc image by itself, as a file manager passes it.
        if (!line.file.empty() || !line.options.image.empty())
            return refuse("unexpected argument \"" + arguments[i] + "\"");
        const auto path = localPathOf(arguments[i]);
        if (!path)
            return refuse("\"" + arguments[i] + "\" is not a file or a file:// URI");
        // The file keeps the text as given, while the image gets the decoded path that is to be
        // opened.
        line.file = arguments[i];
        line.options.image = *path;
    }
    // An --image before the file is refused in the loop, so this catches one that came after it
    // and replaced the path. The same path given both ways passes. The dereference holds because
    // line.file is set only after localPathOf accepted that text.
    if (!line.file.empty() && line.options.image != *localPathOf(line.file))
        return refuse("a disc image cannot be given with --image");
    if (!line.options.drive.empty() && !line.options.image.empty())
        return refuse("--drive and --image cannot be used together");
    if (line.options.demo && (!line.options.drive.empty() || !line.options.image.empty()))
        return refuse("--demo cannot be used with --drive or --image");
    // The simulated drive excludes the other three sources. The --analog option is in none of
    // these checks and combines with each source.
    if (!line.simulate.empty()
        && (line.options.demo || !line.options.drive.empty() || !line.options.image.empty()))
        return refuse("--simulate cannot be used with --drive, --image or --demo");
    return line;
}

std::string helpText(const std::string& program)
{
    return "Usage: " + program
        + " [--drive DEVICE | --image FILE | --demo | --simulate LENGTHS] [--analog]\n"
          "       [--catalogue-dir DIR] [FILE]\n"
          "Plays audio CDs from a drive or a disc image, and keeps a catalogue of your discs.\n"
          "\n"
          "  FILE            a disc image, as a path or a file:// URI: the same as --image;\n"
          "                  when Vantrak runs already, it plays the image there instead\n"
          "  --drive DEVICE  play the CD in this drive (for example /dev/sr0)\n"
          "  --image FILE    play a disc image (CUE/BIN, cdrdao TOC or NRG)\n"
          "  --demo          play the built-in demo disc\n"
          "  --analog        let the drive play through its own audio output\n"
          "  --simulate LENGTHS\n"
          "                  a simulated drive with a disc of these track lengths, for\n"
          "                  trying the player without a disc (\"3:20.50 4:05 5:10\")\n"
          "  --catalogue-dir DIR\n"
          "                  keep the catalogue (CDSAVE.CDP) in DIR, created when missing,\n"
          "                  instead of the working directory; a leading $XDG_DATA_HOME\n"
          "                  or ~ is expanded (the desktop entry passes\n"
          "                  \"$XDG_DATA_HOME/vantrak\")\n"
          "  -h, --help      show this help and exit\n"
          "  -v, --version   show the version and exit\n"
          "\n"
          "With no drive or image given, Vantrak plays the first CD drive it finds,\n"
          "or its demo disc when there is none.\n";
}

// Variables are looked up through the environment function, which is expected to give an empty
// string for one that is not set. With HOME as /home/u, ~/discs becomes /home/u/discs.
std::string expandCatalogueDir(
    const std::string& dir, const std::function<std::string(const char* name)>& environment)
{
    constexpr std::string_view kDataHome = "$XDG_DATA_HOME";
    const auto rest = [&](std::size_t from) { return dir.substr(from); };
    // The head must be the whole first part of the path, so ~bob/discs and $XDG_DATA_HOME_2/x come
    // back unchanged.
    const auto startsWithPart = [&](std::string_view head) {
        return dir.starts_with(head) && (dir.size() == head.size() || dir[head.size()] == '/');
    };
    if (startsWithPart(kDataHome)) {
        std::string home = environment("XDG_DATA_HOME");
        // XDG base directories: a relative value is to be ignored.
        if (home.empty() || !home.starts_with('/'))
            home = environment("HOME") + "/.local/share";
        // The rest is empty or begins with a slash, so it joins without a separator: with only
        // HOME=/home/u set, $XDG_DATA_HOME/vantrak gives /home/u/.local/share/vantrak.
        return home + rest(kDataHome.size());
    }
    if (startsWithPart("~"))
        return environment("HOME") + rest(1);
    return dir;
}

std::string versionText(const std::string& version)
{
    return "Vantrak " + version + "\n";
}

} // namespace vantrak
