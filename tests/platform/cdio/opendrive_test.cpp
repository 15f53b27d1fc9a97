/*
 * Checks which disc source openDrive() settles on and what it tells the user. The fixture's open()
 * passes the options on, keeps the message and syncs the drive, after which the tests compare
 * source, state and contents. Tests that may reach the demo disc point XDG_CACHE_HOME at a
 * temporary folder and put the old value back before their checks.
 */
#include "platform/cdio/opendrive.h"
#include "testimages.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

using State = Drive::State;
using test::TempFolder;

class OpenDriveTest : public testing::Test {
protected:
    TempFolder folder;
    ManualClock clock;
    std::string message;

    OpenedDrive open(const DriveOptions& options)
    {
        OpenedDrive opened = openDrive(options, clock, &message);
        EXPECT_TRUE(opened.drive != nullptr);
        // Lets the drive finish loading, so that state and contents can be compared right after
        // open().
        opened.drive->sync();
        return opened;
    }
};

TEST_F(OpenDriveTest, PlaysAGoodImage)
{
    const auto cue = test::writeToneImage(folder, "disc", { { 440, 75 }, { 660, 75 } });
    // The options are, in order, a drive, an image, whether to take the demo disc and whether to
    // play analog.
    const OpenedDrive opened = open({ "", cue.string(), false, false });
    EXPECT_EQ(message, "");
    EXPECT_EQ(opened.source, cue.string());
    EXPECT_TRUE(opened.drive->takesImages());
    EXPECT_EQ(opened.drive->state(), State::Stopped);
    EXPECT_EQ(opened.drive->contents().tracks.size(), 2u);
}

TEST_F(OpenDriveTest, ABadChoiceGivesAMessageAndAnEmptyTray)
{
    test::writeText(folder / "notes.txt", "not a drive");
    // A two-line TOC file that kills libcdio's cdrdao parser.
    test::writeText(folder / "a.bin", std::string(4 * kSectorBytes, '\0'));
    test::writeText(folder / "x.toc", "TRACK\nFILE \"a.bin\"");
    struct Case {
        const char* name;
        DriveOptions options;
        std::string message;
    };
    // Messages are compared whole, down to the name of the signal that ended the reading of the
    // bad TOC file.
    const Case cases[] = {
        { "missing_image", { "", (folder / "gone.cue").string(), false, false },
            "Vantrak cannot play the disc image \"" + (folder / "gone.cue").string()
                + "\": the file does not exist." },
        { "image_that_kills_libcdio", { "", (folder / "x.toc").string(), false, false },
            "Vantrak cannot play the disc image \"" + (folder / "x.toc").string()
                + "\": libcdio broke down reading it (SIGFPE)." },
        { "missing_drive", { (folder / "sr9").string(), "", false, false },
            "Vantrak cannot use the drive \"" + (folder / "sr9").string()
                + "\": there is no such device." },
        { "not_a_drive", { (folder / "notes.txt").string(), "", false, false },
            "Vantrak cannot use the drive \"" + (folder / "notes.txt").string()
                + "\": it is not a CD drive." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedDrive opened = open(c.options);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(opened.source, "");
        EXPECT_TRUE(opened.drive->takesImages()) << "an image can still be inserted";
        // A refused choice still yields a working drive object, with an empty source and its tray
        // open.
        EXPECT_EQ(opened.drive->state(), State::Open);
    }
}

TEST_F(OpenDriveTest, TheDemoDiscComesFromTheCacheFolder)
{
    const std::string cache = (folder / "cache").string();
    const char* old = std::getenv("XDG_CACHE_HOME");
    // Copies the value, because the pointer from getenv may not survive the setenv below. After
    // that, old only tells whether the variable was set.
    const std::string saved = old != nullptr ? old : "";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    // Asks for the demo disc and analog play together: the disc must still load, with a message
    // that it is played digitally.
    const OpenedDrive opened = open({ "", "", true, true });
    // An unset variable is removed again rather than set to an empty string, so later tests find
    // the environment as it was.
    if (old != nullptr)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");

    EXPECT_EQ(opened.source, (folder / "cache" / "vantrak" / "vantrak-demo.cue").string());
    EXPECT_EQ(
        message, "Analog play needs a physical drive; Vantrak plays the disc image digitally.");
    EXPECT_EQ(opened.drive->state(), State::Stopped);
    EXPECT_EQ(opened.drive->contents().tracks.size(), 5u);
    EXPECT_EQ(opened.drive->contents().title, "Vantrak Demo Disc");
}

// A demo disc still to be written goes in as the drive loads it; a cache where it cannot be
// written is told at once, with the tray open.
TEST_F(OpenDriveTest, TheDemoDiscIsWrittenAsTheDriveLoadsIt)
{
    const char* old = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old != nullptr ? old : "";
    struct Case {
        const char* name;
        bool writable;
    };
    for (const Case c : { Case { "writable", true }, Case { "a_file_in_the_way", false } }) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the demo disc written by the first is not there for the
        // second.
        const TempFolder where;
        // A plain file in the place of the cache folder stops folders being made beneath it,
        // whatever rights the user running the test has.
        if (!c.writable)
            test::writeText(where / "cache", "a file where the folder should be");
        setenv("XDG_CACHE_HOME", (where / "cache").c_str(), 1);
        // The message belongs to the fixture and would otherwise carry over from one case to the
        // next.
        message.clear();
        const OpenedDrive opened = open({ "", "", true, false });
        const auto cue = where / "cache" / "vantrak" / "vantrak-demo.cue";
        if (c.writable) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(opened.source, cue.string());
            EXPECT_EQ(opened.drive->state(), State::Stopped);
            EXPECT_EQ(opened.drive->contents().title, "Vantrak Demo Disc");
            EXPECT_TRUE(std::filesystem::exists(cue));
        } else {
            EXPECT_TRUE(message.starts_with("Vantrak cannot write its demo disc: ")) << message;
            EXPECT_EQ(opened.source, "");
            EXPECT_EQ(opened.drive->state(), State::Open);
        }
    }
    if (old != nullptr)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

// The outcome depends on the machine: with a CD drive present that drive is taken, without one the
// demo disc is. Both are accepted, and neither may give a message.
TEST_F(OpenDriveTest, WithNoChoiceTakesTheFirstDriveElseTheDemoDisc)
{
    const std::string cache = (folder / "cache").string();
    const char* old = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old != nullptr ? old : "";
    // Keeps a demo disc written here out of the user's own cache.
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const OpenedDrive opened = open({});
    if (old != nullptr)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");

    // Asks for the first drive separately to learn which outcome to expect. The state is not
    // compared, since a real drive may or may not hold a disc.
    const std::string drive = firstDrive();
    if (drive.empty()) {
        EXPECT_EQ(opened.source, (folder / "cache" / "vantrak" / "vantrak-demo.cue").string());
        EXPECT_TRUE(opened.drive->takesImages());
    } else {
        EXPECT_EQ(opened.source, drive);
        EXPECT_FALSE(opened.drive->takesImages());
    }
    EXPECT_EQ(message, "");
}

} // namespace
} // namespace vantrak
