#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace vantrak::test {

// What this process holds right now, from /proc: for soak tests that check it levels off.
struct ProcessUsage {
    long residentKb = 0;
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
            usage.residentKb = std::stol(line.substr(6));
        else if (line.starts_with("Threads:"))
            usage.threads = std::stoi(line.substr(8));
    }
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
