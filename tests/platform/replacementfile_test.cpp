#include "platform/replacementfile.h"

#include "platform/fileops.h"
#include "platform/isolated.h"

#include <QTemporaryDir>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <gtest/gtest.h>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vantrak {
namespace {

std::vector<std::uint8_t> numbered(std::size_t length, int seed)
{
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed)) % 251);
    return bytes;
}

// A temporary folder holding "source": numbered bytes, enough of them for a copy of the file to
// be queued for the disk from a second thread.
struct FolderWithSource {
    explicit FolderWithSource(int seed)
        : source(numbered(9 << 20, seed))
    {
        std::ofstream(sourcePath, std::ios::binary)
            .write(reinterpret_cast<const char*>(source.data()),
                static_cast<std::streamsize>(source.size()));
    }

    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    const std::filesystem::path sourcePath = folder / "source";
    const std::vector<std::uint8_t> source;
};

// Room set aside before the copy is a guess at the length: whatever it was, the file that
// takes the target's name holds the bytes written and copied, and nothing after them. The
// copy is long enough to be queued for the disk from a second thread.
TEST(ReplacementFile, HoldsWhatWasWrittenWhateverRoomWasSetAside)
{
    const FolderWithSource made(1);
    ASSERT_TRUE(made.dir.isValid());
    const auto& [dir, folder, sourcePath, source] = made;
    const std::vector<std::uint8_t> head = numbered(1817, 2);

    struct Case {
        const char* name;
        std::uint64_t reserved;
    };
    const std::uint64_t copied = source.size() - 5000;
    const std::uint64_t exact = head.size() + copied;
    const Case cases[] = {
        { "none", 0 },
        { "exact", exact },
        { "too_little", exact / 2 },
        { "too_much", exact + (1 << 20) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = folder / (std::string("target-") + c.name);
        std::ofstream(target) << "the old file";
        const int in = ::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(in, 0);
        {
            ReplacementFile work(folder, "work.tmp", 0644);
            if (c.reserved > 0)
                work.reserve(c.reserved);
            work.write(head);
            work.copyFrom(in, 5000, copied);
            work.commitOver(target);
        }
        ::close(in);
        const auto written = ReadWholeFile(target);
        ASSERT_TRUE(written.has_value());
        std::string expected(head.begin(), head.end());
        expected.append(source.begin() + 5000, source.end());
        ASSERT_EQ(written->size(), expected.size());
        EXPECT_TRUE(*written == expected);
        EXPECT_FALSE(std::filesystem::exists(folder / "work.tmp"));
    }
}

// A long copy cut short by the end of its source: the failure is reported, the target keeps
// its bytes and the work file goes, with the disk still being fed from the second thread.
TEST(ReplacementFile, LongCopyPastTheSourceFailsAndLeavesTheTarget)
{
    const FolderWithSource made(3);
    ASSERT_TRUE(made.dir.isValid());
    const auto& [dir, folder, sourcePath, source] = made;
    const auto target = folder / "target";
    std::ofstream(target) << "the old file";
    const int in = ::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(in, 0);
    {
        ReplacementFile work(folder, "work.tmp", 0644);
        EXPECT_THROW(work.copyFrom(in, 0, 10 << 20), std::system_error);
    }
    ::close(in);
    EXPECT_EQ(ReadWholeFile(target), std::optional<std::string>("the old file"));
    EXPECT_FALSE(std::filesystem::exists(folder / "work.tmp"));
}

// A long copy in a process with no room left for a second thread's stack is still made whole:
// the copying thread queues the write-back itself.
TEST(ReplacementFile, LongCopyWithNoRoomForASecondThreadIsMadeWhole)
{
    const FolderWithSource made(5);
    ASSERT_TRUE(made.dir.isValid());
    const auto& [dir, folder, sourcePath, source] = made;
    const auto target = folder / "target";
    std::ofstream(target) << "the old file";

    IsolationLimits limits;
    limits.extraMemoryBytes = 4 << 20; // less than a thread's stack
    const IsolatedResult result = runIsolated(
        [&](std::string* text) {
            try {
                std::thread([] {}).join();
                *text = "a thread could be made";
                return false;
            } catch (const std::system_error&) {
            }
            const int in = ::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
            try {
                ReplacementFile work(folder, "work.tmp", 0644);
                work.copyFrom(in, 0, source.size());
                work.commitOver(target);
            } catch (const std::exception& failure) {
                *text = failure.what();
                return false;
            }
            ::close(in);
            return true;
        },
        limits);
    if (result.text == "a thread could be made")
        GTEST_SKIP() << "this build sets no limit on a forked copy's memory";
    ASSERT_EQ(result.outcome, IsolatedOutcome::Succeeded) << result.text;
    const auto written = ReadWholeFile(target);
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(*written == std::string(source.begin(), source.end()));
}

} // namespace
} // namespace vantrak
