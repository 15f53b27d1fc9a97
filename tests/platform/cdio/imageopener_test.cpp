/*
 * Checks openImage() against images written into temporary folders. Good cue sheets and cdrdao TOC
 * files must give the right tracks and texts, and bad ones must be refused with a message that
 * quotes the path and gives the reason. The tone helpers take each track as a frequency and a
 * length in frames, at 75 frames a second.
 */
#include "platform/cdio/imageopener.h"
#include "testimages.h"

#include <functional>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::TempFolder;
using test::ToneTrack;
using test::writeText;
using test::writeToneImage;

// Disc addresses begin at frame 150, so tracks of 150, 75 and 112 frames start at 150, 300 and
// 375, and the lead-out is at 487. The track with frequency 0 is expected back as a data track.
TEST(OpenImage, ReadsTheTableOfContentsAndCdText)
{
    const TempFolder folder;
    auto layout = test::toneLayout({ { 440, 150 }, { 0, 75 }, { 880, 112 } });
    // The accented letters show that text outside ASCII survives both writing the sheet and
    // reading it back.
    layout.tracks[2].title = "Café Noël";
    ASSERT_TRUE(writeCueImage(folder / "disc.cue", layout, nullptr));

    std::string message;
    const auto image = openImage(folder / "disc.cue", &message);
    ASSERT_TRUE(image.has_value()) << message;
    const DiscContents& disc = image->contents;
    EXPECT_EQ(disc.title, "Test Disc");
    EXPECT_EQ(disc.performer, "Test Performer");
    EXPECT_EQ(disc.leadOutFrame, 150 + 150 + 75 + 112);

    struct Expected {
        int start;
        int length;
        bool audio;
        const char* title;
        const char* performer;
    };
    const Expected expected[] = {
        { 150, 150, true, "Track 1", "Performer 1" },
        { 300, 75, false, "Track 2", "Performer 2" },
        { 375, 112, true, "Café Noël", "Performer 3" },
    };
    // This must stop the test on a mismatch: the loop runs over the disc's tracks and would read
    // past the end of the expected array if there were more of them.
    ASSERT_EQ(disc.tracks.size(), std::size(expected));
    for (std::size_t i = 0; i < disc.tracks.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(disc.tracks[i].startFrame, expected[i].start);
        EXPECT_EQ(disc.tracks[i].lengthFrames, expected[i].length);
        EXPECT_EQ(disc.tracks[i].audio, expected[i].audio);
        EXPECT_EQ(disc.tracks[i].title, expected[i].title);
        EXPECT_EQ(disc.tracks[i].performer, expected[i].performer);
    }
}

TEST(OpenImage, OpensTheDataFileTheCueSheetNames)
{
    const TempFolder folder;
    writeToneImage(folder, "real", { { 440, 100 }, { 660, 60 } });
    // A data file named after the sheet that the sheet does not name: it must not be read.
    writeToneImage(folder, "decoy", { { 440, 10 } });
    writeText(folder / "disc.cue",
        cueSheetText(test::toneLayout({ { 440, 100 }, { 660, 60 } }), "real.bin"));
    // Puts the decoy where a lookup by the sheet's own name would find it. It holds 10 frames,
    // while the sheet's second track starts 100 frames in, so using it could not give the expected
    // tracks.
    std::filesystem::copy_file(folder / "decoy.bin", folder / "disc.bin");

    std::string message;
    // Declared outside the inner block, so the path can still be checked after the image is gone.
    std::filesystem::path staging;
    {
        const auto image = openImage(folder / "disc.cue", &message);
        ASSERT_TRUE(image.has_value()) << message;
        ASSERT_EQ(image->contents.tracks.size(), 2u);
        EXPECT_EQ(image->contents.tracks[1].lengthFrames, 60);
        ASSERT_TRUE(image->staging != nullptr);
        staging = image->staging->sheetPath().parent_path();
        EXPECT_TRUE(std::filesystem::exists(staging));
    }
    // The staging folder belongs to the opened image: it exists while the image does and is
    // removed with it at the end of the block.
    EXPECT_FALSE(std::filesystem::exists(staging));
}

// TOC times are minutes, seconds and frames: 00:02:00 is 150 frames and 00:01:00 is 75. With the
// disc starting at 150, the second track starts at 300 and the lead-out is at 375.
TEST(OpenImage, OpensACdrdaoTocImage)
{
    const TempFolder folder;
    writeToneImage(folder, "data", { { 440, 150 }, { 660, 75 } });
    writeText(folder / "disc.toc",
        "CD_DA\n"
        "TRACK AUDIO\nFILE \"data.bin\" 0 00:02:00\n"
        "TRACK AUDIO\nFILE \"data.bin\" 00:02:00 00:01:00\n");
    std::string message;
    const auto image = openImage(folder / "disc.toc", &message);
    ASSERT_TRUE(image.has_value()) << message;
    ASSERT_EQ(image->contents.tracks.size(), 2u);
    EXPECT_EQ(image->contents.tracks[0].lengthFrames, 150);
    EXPECT_EQ(image->contents.tracks[1].startFrame, 300);
    EXPECT_EQ(image->contents.leadOutFrame, 375);
}

// One refused image: make writes its files into an empty folder and returns the path to open.
struct BadImage {
    const char* name;
    std::function<std::filesystem::path(const TempFolder&)> make;
    const char* reason; // part of the message
};

TEST(OpenImage, RefusesBadImagesWithAReason)
{
    const BadImage cases[] = {
        { "missing", [](const TempFolder& f) { return f / "nothing.cue"; },
            "the file does not exist" },
        { "folder",
            [](const TempFolder& f) {
                // The folder is named like a cue sheet, so the name gives no other ground for
                // refusing it.
                std::filesystem::create_directory(f / "folder.cue");
                return f / "folder.cue";
            },
            "it is not a file" },
        { "data_file_missing",
            [](const TempFolder& f) {
                writeText(f / "lost.cue",
                    "FILE \"gone.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
                return f / "lost.cue";
            },
            "names the data file \"" },
        { "two_data_files",
            [](const TempFolder& f) {
                // Both data files exist, so the reason must be that there are two, not that one is
                // missing.
                writeToneImage(f, "a", { { 440, 10 } });
                writeToneImage(f, "b", { { 440, 10 } });
                writeText(f / "two.cue",
                    "FILE \"a.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                    "FILE \"b.bin\" BINARY\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n");
                return f / "two.cue";
            },
            "several data files" },
        { "truncated",
            [](const TempFolder& f) {
                const auto cue
                    = writeToneImage(f, "cut", { { 440, 100 }, { 660, 100 }, { 880, 100 } });
                // Keeps 150 of the 300 frames. Track 2 loses its second half, but track 3, which
                // starts at frame 200, has no data left at all and is the one the message must
                // name.
                std::filesystem::resize_file(f / "cut.bin", 150 * kSectorBytes);
                return cue;
            },
            "track 3 lies beyond the end of its data" },
        { "no_file_line",
            [](const TempFolder& f) {
                writeText(f / "words.cue", "hello, this is not a cue sheet\n");
                return f / "words.cue";
            },
            "names no data file" },
        { "toc_longer_than_its_file",
            [](const TempFolder& f) {
                writeToneImage(f, "short", { { 440, 75 } });
                // The TOC asks for five seconds, 375 frames, from a file that holds 75.
                writeText(f / "long.toc", "CD_DA\nTRACK AUDIO\nFILE \"short.bin\" 0 00:05:00\n");
                return f / "long.toc";
            },
            "libcdio cannot read it (" },
    };
    for (const BadImage& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so files left by one cannot change the outcome of
        // another.
        const TempFolder folder;
        const std::filesystem::path path = c.make(folder);
        std::string message;
        EXPECT_FALSE(openImage(path, &message).has_value());
        // The start of the message is compared exactly, path included. The reason is only searched
        // for, since the text around it varies with the case.
        EXPECT_TRUE(
            message.starts_with("Vantrak cannot play the disc image \"" + path.string() + "\": "))
            << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

} // namespace
} // namespace vantrak

namespace vantrak {
namespace {

// Files that crash libcdio's own parsers when it reads them in this process. Each must come
// back as a refused image, and the program must live on to open a good one.
TEST(OpenImage, AnImageThatBreaksLibcdioIsRefusedAndTheProgramLivesOn)
{
    struct Case {
        const char* name;
        const char* file;
        std::string text;
    };
    const Case cases[] = {
        { "toc_track_without_mode", "x.toc", "TRACK\nFILE \"a.bin\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        // The data file is present and four whole sectors long, so the sheet's text is what brings
        // about the refusal.
        writeText(folder / "a.bin", std::string(4 * kSectorBytes, '\0'));
        writeText(folder / c.file, c.text);
        std::string message;
        EXPECT_FALSE(openImage(folder / c.file, &message).has_value());
        EXPECT_TRUE(message.starts_with("Vantrak cannot play the disc image \""
            + (folder / c.file).string() + "\": libcdio broke down reading it"))
            << message;
    }
    // Opens a good image through the same call, in the same process, after the refusals.
    const TempFolder folder;
    std::string message;
    EXPECT_TRUE(openImage(writeToneImage(folder, "good", { { 440, 10 } }), &message)) << message;
}

} // namespace
} // namespace vantrak
