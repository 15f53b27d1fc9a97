// The fault layer: the test program's own definitions of the C library's file calls, which
// take their place for every library in the process, and pass each call on to the C library
// unless the plan says it fails.

#include "faults/faultlayer.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vantrak::faults {

namespace {

// Gates every count and fault: while it is false, strike returns at once and each call goes
// straight on to the C library. RunOperation sets it around the operation, so writing the outcome
// file afterwards is neither counted nor broken.
std::atomic<bool> g_armed { false };
// Number of the last counted call. It is incremented before use, so the first call is 1 and a plan
// whose `at` and `also` are 0 matches nothing.
std::atomic<long> g_count { 0 };
// Per thread, so that one thread being inside a C library call does not hide the file calls
// another thread makes meanwhile.
thread_local bool t_inside = false;
// Plain data read by strike without a lock, so it has to be set before the layer is armed and left
// alone until it is disarmed.
Plan g_plan;

// True when this call is to fail (errno is set then).
bool strike(const char* name)
{
    // Leaves before counting, so these calls do not shift the numbers that `at` refers to.
    if (!g_armed.load() || t_inside)
        return false;
    // Commas around both the list and the name make it match whole names: "stat,fstat" becomes
    // ",stat,fstat," and contains ",stat,", while ",fstat," alone does not. A call outside the
    // list takes no number, so `at` = 2 with "close" means the second close, whatever other calls
    // come between.
    if (!g_plan.only.empty()
        && ("," + g_plan.only + ",").find(std::string(",") + name + ",") == std::string::npos)
        return false;
    // The number comes from the atomic increment itself, so two threads striking together cannot
    // get the same one.
    const long number = ++g_count;
    if (g_plan.logFd >= 0) {
        // One line per counted call, which pointsOf counts to learn how many points a sweep has.
        // The raw system call bypasses the `write` defined below; going through that one would
        // enter strike again, log again, and recurse without end.
        const std::string line = std::to_string(number) + " " + name + "\n";
        ::syscall(SYS_write, g_plan.logFd, line.data(), line.size());
    }
    // With `at` = 3 and `also` = 4, calls 3 and 4 fail and the rest go through. The second number
    // lets a test break the recovery from the first failure as well.
    if (number != g_plan.at && number != g_plan.also)
        return false;
    // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed, and the process
    // dies before the struck call takes effect. It is sent for `at` and not for `also`.
    if (g_plan.kill && number == g_plan.at)
        ::syscall(SYS_kill, ::getpid(), SIGKILL);
    // Set last, because the log's system call above could change errno. The wrappers return their
    // failure value straight after this without making the real call, so a struck write stores
    // nothing and a struck close leaves its descriptor open.
    errno = g_plan.error;
    return true;
}

// Finds the definition that follows this program's own in the library search order, which is the
// real function. A lookup by the default order would find the wrapper itself, and the wrapper
// would call itself forever.
template <typename F>
F next(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// The real call, with counting suspended: a C library call may make other file calls.
template <typename F, typename... Args>
auto real(F f, Args... args)
{
    t_inside = true;
    auto result = f(args...);
    // Clearing the flag does not touch errno, so the caller still sees what the real call left
    // there.
    t_inside = false;
    return result;
}

} // namespace

// Restarts the numbering, so each plan counts from 1. runChild calls this in the forked child
// before RunOperation arms the layer, which leaves the parent's plan and count as they were.
void SetPlan(Plan plan)
{
    g_plan = std::move(plan);
    g_count = 0;
}

// Switches counting without resetting it: arming again under the same plan continues from the last
// number.
void Arm(bool on)
{
    g_armed = on;
}

// Calls counted since the last SetPlan, without those the plan's list excludes. A forked child's
// count stays in the child's memory, so a parent cannot read it here.
long Count()
{
    return g_count.load();
}

} // namespace vantrak::faults

using vantrak::faults::next;
using vantrak::faults::real;
using vantrak::faults::strike;

extern "C" {

// Defines a replacement whose own name serves both as the symbol to look up and as the label a
// plan lists. `params` is a parenthesised list, so it fits the definition and the function pointer
// type alike. The lookup is done once, on the first call, even if the layer is not armed.
#define VANTRAK_INT_CALL(name, params, args)                                                      \
    int name params                                                                                \
    {                                                                                              \
        static const auto f = next<int(*) params>(#name);                                          \
        if (strike(#name))                                                                         \
            return -1;                                                                             \
        return real(f, VANTRAK_UNPACK args);                                                       \
    }
// Drops the parentheses around an argument list, so that `(fd, m)` reaches real as two arguments
// after `f`.
#define VANTRAK_UNPACK(...) __VA_ARGS__

// The mode is read only when the flags say the caller passed one; reading an absent variadic
// argument is undefined. `__O_TMPFILE` is the single bit, since `O_TMPFILE` also contains
// `O_DIRECTORY` and would match a plain directory open.
#define VANTRAK_OPEN(name)                                                                         \
    int name(const char* path, int flags, ...)                                                     \
    {                                                                                              \
        static const auto f = next<int (*)(const char*, int, ...)>(#name);                        \
        mode_t mode = 0;                                                                           \
        if (flags & (O_CREAT | __O_TMPFILE)) {                                                     \
            va_list list;                                                                          \
            va_start(list, flags);                                                                 \
            mode = va_arg(list, mode_t);                                                           \
            va_end(list);                                                                          \
        }                                                                                          \
        if (strike("open"))                                                                        \
            return -1;                                                                             \
        return real(f, path, flags, mode);                                                         \
    }
// Code built for 64-bit file offsets calls the `open64` name, so both are replaced. Each passes on
// to its own namesake, but both count as "open", as the openat pair does.
VANTRAK_OPEN(open)
VANTRAK_OPEN(open64)

#define VANTRAK_OPENAT(name)                                                                       \
    int name(int dir, const char* path, int flags, ...)                                            \
    {                                                                                              \
        static const auto f = next<int (*)(int, const char*, int, ...)>(#name);                   \
        mode_t mode = 0;                                                                           \
        if (flags & (O_CREAT | __O_TMPFILE)) {                                                     \
            va_list list;                                                                          \
            va_start(list, flags);                                                                 \
            mode = va_arg(list, mode_t);                                                           \
            va_end(list);                                                                          \
        }                                                                                          \
        if (strike("open"))                                                                        \
            return -1;                                                                             \
        return real(f, dir, path, flags, mode);                                                    \
    }
VANTRAK_OPENAT(openat)
VANTRAK_OPENAT(openat64)

#define VANTRAK_SIZE_CALL(name, label, params, args)                                               \
    ssize_t name params                                                                            \
    {                                                                                              \
        static const auto f = next<ssize_t(*) params>(#name);                                      \
        if (strike(label))                                                                         \
            return -1;                                                                             \
        return real(f, VANTRAK_UNPACK args);                                                       \
    }

VANTRAK_SIZE_CALL(read, "read", (int fd, void* b, size_t n), (fd, b, n))
VANTRAK_SIZE_CALL(pread, "read", (int fd, void* b, size_t n, off_t o), (fd, b, n, o))
VANTRAK_SIZE_CALL(pread64, "read", (int fd, void* b, size_t n, off64_t o), (fd, b, n, o))
VANTRAK_SIZE_CALL(write, "write", (int fd, const void* b, size_t n), (fd, b, n))
VANTRAK_SIZE_CALL(pwrite, "write", (int fd, const void* b, size_t n, off_t o), (fd, b, n, o))
VANTRAK_SIZE_CALL(pwrite64, "write", (int fd, const void* b, size_t n, off64_t o), (fd, b, n, o))
VANTRAK_SIZE_CALL(copy_file_range, "copy_file_range",
    (int in, off64_t* inAt, int out, off64_t* outAt, size_t n, unsigned flags),
    (in, inAt, out, outAt, n, flags))

#define VANTRAK_LABELLED_INT_CALL(name, label, params, args)                                       \
    int name params                                                                                \
    {                                                                                              \
        static const auto f = next<int(*) params>(#name);                                          \
        if (strike(label))                                                                         \
            return -1;                                                                             \
        return real(f, VANTRAK_UNPACK args);                                                       \
    }

VANTRAK_INT_CALL(close, (int fd), (fd))
VANTRAK_INT_CALL(fsync, (int fd), (fd))
VANTRAK_INT_CALL(fdatasync, (int fd), (fd))
VANTRAK_INT_CALL(fchmod, (int fd, mode_t m), (fd, m))
VANTRAK_INT_CALL(fallocate, (int fd, int m, off_t at, off_t n), (fd, m, at, n))
VANTRAK_LABELLED_INT_CALL(fallocate64, "fallocate", (int fd, int m, off64_t at, off64_t n),
    (fd, m, at, n))
VANTRAK_LABELLED_INT_CALL(ftruncate, "ftruncate", (int fd, off_t n), (fd, n))
VANTRAK_LABELLED_INT_CALL(ftruncate64, "ftruncate", (int fd, off64_t n), (fd, n))
VANTRAK_INT_CALL(rename, (const char* a, const char* b), (a, b))
VANTRAK_LABELLED_INT_CALL(renameat, "rename", (int d1, const char* a, int d2, const char* b),
    (d1, a, d2, b))
VANTRAK_LABELLED_INT_CALL(renameat2, "rename",
    (int d1, const char* a, int d2, const char* b, unsigned flags), (d1, a, d2, b, flags))
VANTRAK_INT_CALL(unlink, (const char* p), (p))
VANTRAK_INT_CALL(remove, (const char* p), (p))
VANTRAK_INT_CALL(access, (const char* p, int m), (p, m))
VANTRAK_LABELLED_INT_CALL(unlinkat, "unlink", (int d, const char* p, int flags), (d, p, flags))
VANTRAK_INT_CALL(linkat, (int d1, const char* a, int d2, const char* b, int flags),
    (d1, a, d2, b, flags))
VANTRAK_LABELLED_INT_CALL(stat, "stat", (const char* p, struct stat* s), (p, s))
VANTRAK_LABELLED_INT_CALL(stat64, "stat", (const char* p, struct stat64* s), (p, s))
VANTRAK_LABELLED_INT_CALL(lstat, "stat", (const char* p, struct stat* s), (p, s))
VANTRAK_LABELLED_INT_CALL(lstat64, "stat", (const char* p, struct stat64* s), (p, s))
VANTRAK_LABELLED_INT_CALL(fstat, "fstat", (int fd, struct stat* s), (fd, s))
VANTRAK_LABELLED_INT_CALL(fstat64, "fstat", (int fd, struct stat64* s), (fd, s))
VANTRAK_LABELLED_INT_CALL(fstatat, "stat", (int d, const char* p, struct stat* s, int flags),
    (d, p, s, flags))
VANTRAK_LABELLED_INT_CALL(fstatat64, "stat",
    (int d, const char* p, struct stat64* s, int flags), (d, p, s, flags))
VANTRAK_LABELLED_INT_CALL(statx, "stat",
    (int d, const char* p, int flags, unsigned mask, struct statx* s), (d, p, flags, mask, s))

DIR* opendir(const char* path)
{
    static const auto f = next<DIR* (*)(const char*)>("opendir");
    // A struck call opens no directory, so there is nothing for the caller to close.
    if (strike("opendir"))
        return nullptr;
    return real(f, path);
}

struct dirent* readdir(DIR* dir)
{
    static const auto f = next<struct dirent* (*)(DIR*)>("readdir");
    // Null also means the end of the directory, and errno is the one thing that tells them apart.
    // A caller that does not clear and check errno takes this failure for a shorter listing.
    if (strike("readdir"))
        return nullptr;
    return real(f, dir);
}

struct dirent64* readdir64(DIR* dir)
{
    static const auto f = next<struct dirent64* (*)(DIR*)>("readdir64");
    // Shares the label of readdir, so a plan that lists "readdir" covers whichever of the two a
    // library uses.
    if (strike("readdir"))
        return nullptr;
    return real(f, dir);
}

} // extern "C"
