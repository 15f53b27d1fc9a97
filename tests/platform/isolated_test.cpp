#include "platform/isolated.h"

#include <csignal>
#include <gtest/gtest.h>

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

} // namespace
} // namespace vantrak
