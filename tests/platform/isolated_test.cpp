#include "platform/isolated.h"

#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vantrak {
namespace {

using namespace std::chrono_literals;

TEST(RunIsolated, TellsHowTheWorkEnded)
{
    struct Case {
        const char* name;
        std::function<bool(std::string*)> work;
        IsolatedOutcome outcome;
        std::string text;
    };
    const Case cases[] = {
        { "succeeded",
            [](std::string* text) {
                *text = "read to the end";
                return true;
            },
            IsolatedOutcome::Succeeded, "read to the end" },
        { "failed",
            [](std::string* text) {
                *text = "names no data file";
                return false;
            },
            IsolatedOutcome::Failed, "names no data file" },
        // What a parser's division by zero does: the processor's trap.
        { "traps",
            [](std::string*) {
                std::raise(SIGFPE);
                return true;
            },
            IsolatedOutcome::Died, "SIGFPE" },
        { "aborts",
            [](std::string*) {
                std::signal(SIGABRT, SIG_DFL);
                std::abort();
                return true;
            },
            IsolatedOutcome::Died, "SIGABRT" },
        { "exits", [](std::string*) -> bool { std::_Exit(3); }, IsolatedOutcome::Died,
            "exit status 3" },
        { "hangs",
            [](std::string*) {
                for (;;)
                    ::pause();
                return true;
            },
            IsolatedOutcome::TimedOut, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IsolationLimits limits;
        limits.wallTime = c.outcome == IsolatedOutcome::TimedOut ? 300ms : 20s;
        const IsolatedResult result = runIsolated(c.work, limits);
        EXPECT_EQ(result.outcome, c.outcome) << result.text;
        if (!c.text.empty()) {
            EXPECT_EQ(result.text, c.text);
        }
    }
}

// A child that spins takes CPU time, not the parent's patience: the CPU limit ends it even
// when the wall-time limit is long.
TEST(RunIsolated, ACpuLimitEndsASpinningChild)
{
    IsolationLimits limits;
    limits.cpuSeconds = 1;
    limits.wallTime = 20s;
    const auto started = std::chrono::steady_clock::now();
    const IsolatedResult result = runIsolated(
        [](std::string*) {
            volatile unsigned long spins = 0;
            for (;;)
                spins = spins + 1;
            return true;
        },
        limits);
    EXPECT_EQ(result.outcome, IsolatedOutcome::Died);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

// A copy that times out is forked again only in a sanitized build, and only when it spent its
// time waiting (the sanitizer's allocator lock a fork can leave taken); one that worked all the
// while, as a parser going round in a loop does, would only do it again.
TEST(RunIsolated, OnlyACopyThatWaitedIsTriedAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        bool spins;
        int tries;
    };
    const int triesOfAWait = ThreadsMayRunBesideForks() ? 1 : 3;
    const Case cases[] = {
        { "spins", true, 1 },
        { "waits", false, triesOfAWait },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path tally = dir.path().toStdString() + "/" + c.name;
        IsolationLimits limits;
        limits.wallTime = 300ms;
        limits.cpuSeconds = 20;
        const IsolatedResult result = runIsolated(
            [&](std::string*) {
                const int fd = ::open(tally.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
                (void)!::write(fd, "x", 1);
                ::close(fd);
                volatile unsigned long spins = 0;
                for (;;) {
                    if (c.spins)
                        spins = spins + 1;
                    else
                        ::pause();
                }
                return true;
            },
            limits);
        EXPECT_EQ(result.outcome, IsolatedOutcome::TimedOut);
        EXPECT_EQ(std::filesystem::file_size(tally), static_cast<std::uintmax_t>(c.tries));
    }
}

} // namespace
} // namespace vantrak
