/*
 * Checks how data file names are read out of CUE and TOC sheets and how they are replaced in a
 * sheet's text. sheetDataFiles takes a sheet on disk and returns paths, while sheetWithDataFiles
 * works on text alone and asks a callback for each new name. The sheets are literal strings, so
 * quotes, indents and line ends are exact.
 */
#include "platform/cdio/sheetfiles.h"
#include "testimages.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::TempFolder;
using test::writeText;

TEST(SheetDataFiles, ResolvesEachCueFileLineOnceAgainstTheSheetsFolder)
{
    struct Case {
        const char* name;
        const char* sheet;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        { "quoted", "FILE \"My Disc.bin\" BINARY\n  TRACK 01 AUDIO\n", { "My Disc.bin" } },
        { "unquoted", "FILE disc.bin BINARY\r\n", { "disc.bin" } },
        { "indented_and_repeated", "  FILE \"a.bin\" BINARY\nFILE \"a.bin\" BINARY\n",
            { "a.bin" } },
        { "two_files", "FILE \"a.bin\" BINARY\nFILE \"b.bin\" BINARY\n", { "a.bin", "b.bin" } },
        { "absolute", "FILE \"/srv/x.bin\" BINARY\n", { "/srv/x.bin" } },
        { "not_a_file_line", "REM FILE \"a.bin\"\nFILES x\nTITLE \"FILE\"\n", {} },
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses this file; writeText truncates it, so nothing of a longer sheet before
        // it remains.
        writeText(folder / "disc.cue", c.sheet);
        std::string problem;
        const auto files = sheetDataFiles(folder / "disc.cue", SheetKind::Cue, &problem);
        ASSERT_EQ(files.size(), c.files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            // An absolute name such as /srv/x.bin is expected unchanged, the others inside the
            // sheet's folder.
            const std::filesystem::path expected = std::filesystem::path(c.files[i]).is_absolute()
                ? std::filesystem::path(c.files[i])
                : folder / c.files[i];
            EXPECT_EQ(files[i], expected);
        }
        // A problem is expected exactly when the sheet names no file, so a successful read must
        // leave the text empty.
        EXPECT_EQ(problem.empty(), !c.files.empty());
    }
}

TEST(SheetDataFiles, ReadsEveryKindOfTocFileLine)
{
    const TempFolder folder;
    writeText(folder / "disc.toc",
        "CD_DA\n// FILE \"comment.bin\" 0\n"
        "TRACK AUDIO\nAUDIOFILE \"a.wav\" 0 00:02:00\n"
        "TRACK AUDIO\nFILE \"b.bin\" 0\nTRACK MODE1\nDATAFILE \"c.iso\"\n");
    // The name in the comment line must not count, so four names give three files, in sheet order.
    // Null is passed where the reason for a failure is not wanted.
    const auto files = sheetDataFiles(folder / "disc.toc", SheetKind::Toc, nullptr);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0], folder / "a.wav");
    EXPECT_EQ(files[1], folder / "b.bin");
    EXPECT_EQ(files[2], folder / "c.iso");
}

TEST(SheetWithDataFiles, ReplacesOnlyTheNamesAndKeepsLineEnds)
{
    const auto rename = [](const std::string& name) { return "new " + name; };
    EXPECT_EQ(
        sheetWithDataFiles("TITLE \"FILE x\"\r\nFILE \"Old.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n",
            SheetKind::Cue, rename),
        "TITLE \"FILE x\"\r\nFILE \"new Old.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n");
    // An unquoted name comes back quoted; here the new name contains a space, which would
    // otherwise end it early.
    EXPECT_EQ(sheetWithDataFiles("FILE old.bin BINARY\n", SheetKind::Cue, rename),
        "FILE \"new old.bin\" BINARY\n");
    EXPECT_EQ(
        sheetWithDataFiles("TRACK AUDIO\nFILE \"a.bin\" 0 00:02:00\n", SheetKind::Toc, rename),
        "TRACK AUDIO\nFILE \"new a.bin\" 0 00:02:00\n");
}

} // namespace
} // namespace vantrak
