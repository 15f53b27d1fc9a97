#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace vantrak {

// How a piece of work run in a child process ended.
enum class IsolatedOutcome {
    Succeeded, // the work returned true
    Failed, // the work returned false; its text says why
    Died, // the child was killed by a signal or ended without answering
    TimedOut, // the child did not answer in time and was killed
};

struct IsolatedResult {
    IsolatedOutcome outcome = IsolatedOutcome::Died;
    std::string text; // what the work wrote; for Died, the signal or the exit status
};

struct IsolationLimits {
    std::chrono::milliseconds wallTime { 5000 };
    int cpuSeconds = 5;
    long long extraMemoryBytes = 512LL * 1024 * 1024; // beyond what the process maps already
};

// Runs work in a forked copy of this process, so that a library that crashes or hangs on a
// bad file takes only the copy down. The copy runs the calling thread alone: the work must not
// wait for locks other threads may hold (malloc and stdio are safe in glibc). It gets limits on
// CPU time and memory, dies with its parent, and is killed when wallTime passes without an
// answer. Blocks the calling thread until the child has ended.
IsolatedResult runIsolated(
    const std::function<bool(std::string* text)>& work, const IsolationLimits& limits = {});

// False in a build whose allocator is not made safe across fork() as glibc's malloc is
// (AddressSanitizer's, with GCC 12): a copy forked while another thread allocates can hang
// there. Work done ahead on other threads while the window is built is then left to the window's
// own thread.
bool ThreadsMayRunBesideForks();

} // namespace vantrak
