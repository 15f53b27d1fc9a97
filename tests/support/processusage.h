#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (gcc does not install its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vantrak::test {

// What this process holds right now, from /proc: for soak tests that check it levels off.
struct ProcessUsage {
    // Resident memory; under AddressSanitizer, whose quarantine keeps freed memory mapped for a
    // while, the live heap instead.
    long memoryKb = 0;
    int openFiles = 0;
    int threads = 0;
    int children = 0; // child processes not yet reaped, among them any zombies
};

inline ProcessUsage processUsageNow()
{
    ProcessUsage usage;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            usage.memoryKb = std::stol(line.substr(6));
        else if (line.starts_with("Threads:"))
            usage.threads = std::stoi(line.substr(8));
    }
#if defined(__SANITIZE_ADDRESS__)
    usage.memoryKb = static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#endif
    for ([[maybe_unused]] const auto& fd : std::filesystem::directory_iterator("/proc/self/fd"))
        ++usage.openFiles;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (std::string pid; children >> pid;)
            ++usage.children;
    }
    return usage;
}

} // namespace vantrak::test
