#include "platform/isolated.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrak {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr char kYes = 'y';
constexpr char kNo = 'n';

long long mappedBytes()
{
    // The first field of statm is the size of every mapping, in pages.
    long long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return pages * ::sysconf(_SC_PAGESIZE);
}

void limit(int resource, rlim_t value)
{
    const rlimit wanted { value, value };
    ::setrlimit(resource, &wanted);
}

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

[[noreturn]] void runChild(int answer, const std::function<bool(std::string*)>& work,
    const IsolationLimits& limits, pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(1);
    // A fault ends the copy at once: the parent's crash handlers (a desktop crash reporter, a
    // fuzzer's) are not for it.
    for (const int fault : { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS, SIGXCPU })
        std::signal(fault, SIG_DFL);
    limit(RLIMIT_CPU, static_cast<rlim_t>(limits.cpuSeconds));
    limit(RLIMIT_CORE, 0);
    // The address sanitizer reserves terabytes of address space up front and maps more as it
    // goes; a limit on the address space would stop it, not the work.
    if (!kSanitized)
        limit(RLIMIT_AS, static_cast<rlim_t>(mappedBytes() + limits.extraMemoryBytes));
    std::string text;
    const bool ok = work(&text);
    const char verdict = ok ? kYes : kNo;
    writeAll(answer, &verdict, 1);
    writeAll(answer, text.data(), text.size());
    // No destructors, no exit handlers: they belong to the parent.
    ::_exit(0);
}

// Reads the child's answer until it closes its end or the deadline passes.
bool readAnswer(int fd, std::chrono::milliseconds wallTime, std::string* answer)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wallTime;
    char buffer[512];
    for (;;) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched { fd, POLLIN, 0 };
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false; // out of time, or no way left to wait: the child is killed
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        answer->append(buffer, static_cast<std::size_t>(n));
    }
}

// The child's exit status once it has ended, and in *cpu the processor time it took.
int reap(pid_t pid, std::chrono::microseconds* cpu)
{
    int status = 0;
    rusage usage {};
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            return -1;
    }
    *cpu = std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    return status;
}

} // namespace

namespace {

// *waited tells, of a copy that timed out, whether it spent its time waiting rather than
// working.
IsolatedResult runOnce(const std::function<bool(std::string* text)>& work,
    const IsolationLimits& limits, bool* waited)
{
    IsolatedResult result;
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        result.text = std::string("no pipe: ") + std::strerror(errno);
        return result;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        result.text = std::string("no child process: ") + std::strerror(errno);
        ::close(channel[0]);
        ::close(channel[1]);
        return result;
    }
    if (pid == 0) {
        ::close(channel[0]);
        runChild(channel[1], work, limits, parent);
    }
    ::close(channel[1]);
    std::string answer;
    const bool answered = readAnswer(channel[0], limits.wallTime, &answer);
    ::close(channel[0]);
    if (!answered)
        ::kill(pid, SIGKILL);
    std::chrono::microseconds cpu {};
    const int status = reap(pid, &cpu);

    if (!answered) {
        result.outcome = IsolatedOutcome::TimedOut;
        *waited = cpu < limits.wallTime / 4;
        return result;
    }
    const bool exitedWell = status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (exitedWell && !answer.empty() && (answer.front() == kYes || answer.front() == kNo)) {
        result.outcome
            = answer.front() == kYes ? IsolatedOutcome::Succeeded : IsolatedOutcome::Failed;
        result.text = answer.substr(1);
        return result;
    }
    result.outcome = IsolatedOutcome::Died;
    if (status >= 0 && WIFSIGNALED(status)) {
        const char* name = ::sigabbrev_np(WTERMSIG(status));
        result.text = name != nullptr ? std::string("SIG") + name
                                      : "signal " + std::to_string(WTERMSIG(status));
    } else if (status >= 0 && WIFEXITED(status)) {
        result.text = "exit status " + std::to_string(WEXITSTATUS(status));
    }
    return result;
}

} // namespace

IsolatedResult runIsolated(
    const std::function<bool(std::string* text)>& work, const IsolationLimits& limits)
{
    bool waited = false;
    IsolatedResult result = runOnce(work, limits, &waited);
    // The address sanitizer of our toolchain takes no lock of its allocator across a fork: a
    // copy forked while another thread is inside the allocator (the window being built while
    // the drive opens its image) waits for that lock for ever. glibc's own allocator is safe
    // across a fork. Such a hang says nothing about the work, so a sanitized build tries again
    // in a fresh copy; a copy that worked all the while (a parser going round in a loop) is
    // the work's own doing, and would only do it again.
    for (int retry = 0; kSanitized && retry < 2 && result.outcome == IsolatedOutcome::TimedOut
         && waited;
         ++retry)
        result = runOnce(work, limits, &waited);
    return result;
}

bool ThreadsMayRunBesideForks()
{
    return !kSanitized;
}

} // namespace vantrak
