/*
 * Writes files of awkward content to a temporary folder and checks that ReadWholeFile returns
 * exactly those bytes, or no value for a missing file or a folder.
 */
#include "platform/fileops.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(ReadWholeFile, GivesEveryByteOrNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path folder = dir.path().toStdString();
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Longer than one read, with a NUL and line ends of both kinds.
    std::string long_text;
    // Each round adds 22 bytes, 110000 in all, and the last of them runs through all 256 byte
    // values.
    for (int i = 0; i < 5000; ++i)
        long_text += "FILE \"x.bin\" BINARY\r\n" + std::string(1, static_cast<char>(i % 256));
    const Case cases[] = {
        { "empty", "" },
        { "no_final_line_end", "TRACK 01 AUDIO" },
        { "long", long_text },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / c.name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read.
        std::ofstream(path, std::ios::binary) << c.bytes;
        const auto read = ReadWholeFile(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.bytes);
    }
    EXPECT_FALSE(ReadWholeFile(folder / "missing").has_value());
    EXPECT_FALSE(ReadWholeFile(folder).has_value()) << "a folder is not a file";
}

} // namespace
} // namespace vantrak
