/*
 * Checks how program arguments become an action, drive options and a few plain strings, and how
 * the catalogue folder and the help and version texts are worked out from them. Most tests walk a
 * table of argument lists and compare the result field by field, with the exact error text for
 * refusals. Parsing does not expand the catalogue folder: that is a second step, which takes the
 * environment as a function, so these tests never change the real one.
 */
#include "platform/cdio/commandline.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using Action = CommandLine::Action;

// One command line and what it must give. Two later tests declare a Case of their own, which hides
// this one.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    // Filled in the order drive, image, demo, analog.
    DriveOptions options;
};

TEST(ParseCommandLine, ReadsTheDriveChoice)
{
    // An option takes its value from the next argument or after an equals sign. Only the first
    // equals sign separates, so "--image=a=b.cue" names the file "a=b.cue".
    const Case cases[] = {
        { "nothing", {}, Action::Run, {} },
        { "drive", { "--drive", "/dev/sr1" }, Action::Run, { "/dev/sr1", "", false, false } },
        { "drive_equals", { "--drive=/dev/sr1" }, Action::Run, { "/dev/sr1", "", false, false } },
        { "image", { "--image", "my disc.cue" }, Action::Run, { "", "my disc.cue", false, false } },
        { "image_equals", { "--image=a=b.cue" }, Action::Run, { "", "a=b.cue", false, false } },
        { "demo", { "--demo" }, Action::Run, { "", "", true, false } },
        { "analog_drive", { "--analog", "--drive", "/dev/sr0" }, Action::Run,
            { "/dev/sr0", "", false, true } },
        { "help_wins", { "--image", "x.cue", "--help" }, Action::ShowHelp,
            { "", "x.cue", false, false } },
        { "short_help", { "-h" }, Action::ShowHelp, {} },
        { "version", { "--version" }, Action::ShowVersion, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << line.error;
        // For help and version only the action counts; the options listed in those rows are not
        // compared.
        if (c.action != Action::Run)
            continue;
        EXPECT_EQ(line.options.drive, c.options.drive);
        EXPECT_EQ(line.options.image, c.options.image);
        EXPECT_EQ(line.options.demo, c.options.demo);
        EXPECT_EQ(line.options.analog, c.options.analog);
    }
}

TEST(ParseCommandLine, TakesTheLengthsOfASimulatedDisc)
{
    // The lengths come through as typed, spaces included; the parser hands them on as one string
    // and an empty one means that no simulation was asked for.
    EXPECT_EQ(parseCommandLine({ "--simulate", "3:20.50 4:05" }).simulate, "3:20.50 4:05");
    EXPECT_EQ(parseCommandLine({ "--simulate=5:10" }).simulate, "5:10");
    EXPECT_EQ(parseCommandLine({ "--image", "x.cue" }).simulate, "");
}

TEST(ParseCommandLine, RefusesWhatItCannotDo)
{
    struct Refusal {
        std::vector<std::string> arguments;
        const char* error;
    };
    // An empty value, as in "--drive=", is refused like a missing one. With two bare arguments the
    // first is taken as the disc image, so the error names the second.
    const Refusal cases[] = {
        { { "--image" }, "--image needs a file" },
        { { "--drive=" }, "--drive needs a device" },
        { { "--loud" }, "unknown option \"--loud\"" },
        { { "a.cue", "b.cue" }, "unexpected argument \"b.cue\"" },
        { { "--demo=yes" }, "--demo takes no value" },
        { { "--drive", "/dev/sr0", "--image", "x.cue" },
            "--drive and --image cannot be used together" },
        { { "--demo", "--image", "x.cue" }, "--demo cannot be used with --drive or --image" },
        { { "--simulate" }, "--simulate needs track lengths" },
        { { "--simulate", "3:20", "--demo" },
            "--simulate cannot be used with --drive, --image or --demo" },
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.error);
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, Action::Refuse);
        // The texts are compared whole, so rewording an error in the parser means changing it here
        // too.
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(ParseCommandLine, TakesOneDiscImageByItselfAsImage)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* image;
    };
    // A file URI is turned into a path: "%20" becomes a space, and the host may be empty or
    // "localhost".
    const Case cases[] = {
        { "path", { "disc.cue" }, "disc.cue" },
        { "after_options", { "--analog", "/media/x/my disc.toc" }, "/media/x/my disc.toc" },
        { "uri", { "file:///home/u/My%20Disc.cue" }, "/home/u/My Disc.cue" },
        { "uri_host", { "file://localhost/srv/a.nrg" }, "/srv/a.nrg" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = parseCommandLine(c.arguments);
        ASSERT_EQ(line.action, Action::Run) << line.error;
        EXPECT_EQ(line.options.image, c.image);
        // The file field keeps the argument as it was typed, URI and all, while the image option
        // holds the decoded path. The bare argument is the last one in all these rows.
        EXPECT_EQ(line.file, c.arguments.back());
    }
    // An image given with its option leaves the field empty, which tells the two forms apart.
    EXPECT_EQ(parseCommandLine({ "--image", "x.cue" }).file, "");

    // A bare image conflicts with another choice of disc whether it comes before or after it, and
    // a URI that names another host is no local file.
    const std::vector<std::string> refused[] = {
        { "x.cue", "--image", "y.cue" },
        { "--image", "y.cue", "x.cue" },
        { "x.cue", "--drive", "/dev/sr0" },
        { "x.cue", "--demo" },
        { "file://elsewhere.example/x.cue" },
    };
    for (const auto& arguments : refused) {
        SCOPED_TRACE(arguments.front());
        EXPECT_EQ(parseCommandLine(arguments).action, Action::Refuse);
    }
}

TEST(ParseCommandLine, TakesTheCatalogueFolder)
{
    EXPECT_EQ(parseCommandLine({}).catalogueDir, "");
    EXPECT_EQ(parseCommandLine({ "--catalogue-dir", "/srv/cds" }).catalogueDir, "/srv/cds");
    // The variable is still unexpanded here, and the folder goes together with a disc image.
    EXPECT_EQ(parseCommandLine({ "--catalogue-dir=$XDG_DATA_HOME/vantrak", "a.cue" }).catalogueDir,
        "$XDG_DATA_HOME/vantrak");
    EXPECT_EQ(parseCommandLine({ "--catalogue-dir" }).error, "--catalogue-dir needs a folder");
    EXPECT_EQ(parseCommandLine({ "--catalogue-dir=" }).error, "--catalogue-dir needs a folder");
}

TEST(ExpandCatalogueDir, ExpandsTheDataHomeAndTheHomeFolderOnly)
{
    struct Case {
        const char* name;
        const char* dir;
        const char* dataHome;
        const char* expanded;
    };
    // A data home that is unset or relative falls back on ".local/share" in the home folder. The
    // variable and the tilde count only as a whole first part of the path: "$XDG_DATA_HOMEX" and
    // "~bob" stay as they are.
    const Case cases[] = {
        { "data_home", "$XDG_DATA_HOME/vantrak", "/d/share", "/d/share/vantrak" },
        { "data_home_unset", "$XDG_DATA_HOME/vantrak", "", "/home/u/.local/share/vantrak" },
        { "data_home_relative", "$XDG_DATA_HOME/vantrak", "share", "/home/u/.local/share/vantrak" },
        { "data_home_alone", "$XDG_DATA_HOME", "/d", "/d" },
        { "tilde", "~/cds", "", "/home/u/cds" },
        { "plain", "/srv/cds", "/d", "/srv/cds" },
        { "relative", "cds", "/d", "cds" },
        { "longer_name", "$XDG_DATA_HOMEX/v", "/d", "$XDG_DATA_HOMEX/v" },
        { "tilde_user", "~bob/cds", "", "~bob/cds" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stands in for the process environment, with an empty string for an unset variable. The
        // return type is spelled out because the branches return different things.
        const auto environment = [&](const char* name) -> std::string {
            // Wrapped in a string view so that the text is compared and not the two pointers.
            if (std::string_view(name) == "HOME")
                return "/home/u";
            if (std::string_view(name) == "XDG_DATA_HOME")
                return c.dataHome;
            return {};
        };
        EXPECT_EQ(expandCatalogueDir(c.dir, environment), c.expanded);
    }
}

TEST(CommandLineTexts, NameTheProgramAndEveryOption)
{
    const std::string help = helpText("vantrak");
    EXPECT_TRUE(help.starts_with("Usage: vantrak "));
    for (const char* option : { "--drive", "--image", "--demo", "--analog", "--simulate",
             "--catalogue-dir", "FILE", "$XDG_DATA_HOME", "--help", "--version" })
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The line ends in its own newline, which a caller printing it must not add again.
    EXPECT_EQ(versionText("2.0.0"), "Vantrak 2.0.0\n");
}

} // namespace
} // namespace vantrak
