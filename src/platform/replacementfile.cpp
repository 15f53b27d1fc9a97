#include "platform/replacementfile.h"

#include "platform/fileops.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string>
#include <stop_token>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace vantrak {

namespace {

// Large writes go straight through, small ones are gathered to this size first.
constexpr std::size_t kChunkBytes = 1 << 20;
// Copies go in runs the disk can start writing while the next is copied.
constexpr std::size_t kCopyChunkBytes = 8 << 20;
// The work file starts private; it takes the target's permissions before any byte goes in.
constexpr mode_t kCreatedMode = 0600;

[[noreturn]] void throwErrno(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Names in directory equal to name without regard to ASCII case. A directory that cannot be
// listed is an error: a name it might hold cannot be ruled out.
std::vector<std::string> namesLike(const std::filesystem::path& directory, std::string_view name)
{
    std::vector<std::string> found;
    std::error_code error;
    std::filesystem::directory_iterator item(directory, error);
    for (; !error && item != std::filesystem::directory_iterator(); item.increment(error)) {
        std::string candidate = item->path().filename().string();
        if (EqualIgnoringCase(candidate, name))
            found.push_back(std::move(candidate));
    }
    if (error)
        throw std::system_error(error, "list the folder");
    return found;
}

// What ReplaceFileWhole replaces for path: the file itself or the file a link there leads to.
struct Target {
    std::filesystem::path path;
    mode_t mode = kCreatedMode;
};

// The file that path names, following a link; nothing when its state cannot be read.
std::optional<Target> targetOf(const std::filesystem::path& path)
{
    std::error_code error;
    Target target { std::filesystem::absolute(path, error) };
    if (error)
        return std::nullopt;
    struct stat info { };
    if (::lstat(target.path.c_str(), &info) != 0)
        return errno == ENOENT ? std::optional(target) : std::nullopt;
    if (S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(target.path.c_str(), resolved))
            // A link to nothing is replaced by the file itself.
            return errno == ENOENT ? std::optional(target) : std::nullopt;
        target.path = resolved;
        if (::stat(target.path.c_str(), &info) != 0)
            return std::nullopt;
    }
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    target.mode = info.st_mode & 07777;
    return target;
}

std::string workNameOf(const Target& target, std::string_view workSuffix)
{
    return target.path.filename().string() + std::string(workSuffix);
}

} // namespace

// Queues the bytes written so far for the disk from a thread of its own. Queuing them takes
// the file system about a third as long as copying them did; done on the copying thread it
// holds up the copy, done here the two overlap. Only a head start: the flush is what makes
// the file safe, and whatever is not queued yet when this stops is written by the flush.
class ReplacementFile::WriteBackAhead final {
public:
    WriteBackAhead(int fd, std::uint64_t from)
        : m_fd(fd)
        , m_queued(from)
        , m_end(from)
        , m_thread([this](std::stop_token stop) { run(stop); })
    {
    }

    void queueUpTo(std::uint64_t end)
    {
        {
            std::lock_guard lock(m_mutex);
            m_end = end;
        }
        m_wake.notify_one();
    }

private:
    void run(std::stop_token stop)
    {
        std::unique_lock lock(m_mutex);
        while (m_wake.wait(lock, stop, [this] { return m_end > m_queued; })) {
            const std::uint64_t end = m_end;
            lock.unlock();
            ::sync_file_range(m_fd, static_cast<off_t>(m_queued),
                static_cast<off_t>(end - m_queued), SYNC_FILE_RANGE_WRITE);
            m_queued = end;
            lock.lock();
        }
    }

    const int m_fd;
    std::uint64_t m_queued; // the thread's own
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::uint64_t m_end;
    // Last, so that it starts after the rest is made; it is asked to stop and joined first.
    std::jthread m_thread;
};

WorkFileInTheWay::WorkFileInTheWay(std::string_view name)
    : std::runtime_error("a file named \"" + std::string(name) + "\" is in the way")
{
}

ReplacementFile::ReplacementFile(
    const std::filesystem::path& directory, std::string_view workName, mode_t mode)
    : m_directory(directory)
    , m_path(directory / workName)
{
    // A work file of ours that a crash left goes; anything else by that name, in any letter
    // case (on a folder that ignores case the other spelling is this very name), is not
    // ours to open or remove.
    RemoveStaleWorkFile(directory, workName);
    if (const auto taken = namesLike(directory, workName); !taken.empty())
        throw WorkFileInTheWay(taken.front());
    do {
        m_fd = ::open(
            m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kCreatedMode);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        if (errno == EEXIST)
            throw WorkFileInTheWay(workName);
        throwErrno("create the work file");
    }
    struct stat info { };
    if (::fstat(m_fd, &info) != 0 || ::fchmod(m_fd, mode & 07777) != 0) {
        const int error = errno;
        ::unlink(m_path.c_str());
        ::close(std::exchange(m_fd, -1));
        throw std::system_error(error, std::generic_category(), "set up the work file");
    }
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_buffer.reserve(kChunkBytes);
}

ReplacementFile::~ReplacementFile()
{
    m_writeBack.reset();
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed && nameIsOurs(m_path))
        ::unlink(m_path.c_str());
}

bool ReplacementFile::nameIsOurs(const std::filesystem::path& name) const
{
    struct stat info { };
    return ::lstat(name.c_str(), &info) == 0 && info.st_dev == m_device && info.st_ino == m_inode;
}

void ReplacementFile::reserve(std::uint64_t length)
{
    if (length <= m_written || length > static_cast<std::uint64_t>(LLONG_MAX))
        return;
    int result = 0;
    do {
        result = ::fallocate(m_fd, 0, 0, static_cast<off_t>(length));
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        m_reserved = std::max(m_reserved, length);
}

void ReplacementFile::write(std::span<const std::uint8_t> bytes)
{
    if (m_buffer.size() + bytes.size() > kChunkBytes)
        flushBuffer();
    if (bytes.size() >= kChunkBytes) {
        WriteAll(m_fd, bytes);
        m_written += bytes.size();
        return;
    }
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

void ReplacementFile::copyFrom(int source, std::uint64_t offset, std::uint64_t length)
{
    flushBuffer();
    if (length > kCopyChunkBytes && !m_writeBack) {
        try {
            m_writeBack = std::make_unique<WriteBackAhead>(m_fd, m_written);
        } catch (const std::system_error&) {
            // No thread to be had: the copying thread queues the write-back itself.
        }
    }
    auto from = static_cast<off_t>(offset);
    bool copied = false;
    while (length > 0) {
        const ssize_t n = ::copy_file_range(
            source, &from, m_fd, nullptr, std::min<std::uint64_t>(length, kCopyChunkBytes), 0);
        if (n < 0 && errno == EINTR)
            continue;
        // A file system that cannot copy in the kernel, or one that claims an empty source
        // (some special files do), gets the bytes through our own buffer instead.
        const bool refused = n < 0
            && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL);
        if (refused || (n == 0 && !copied))
            break;
        if (n < 0)
            throwErrno("copy_file_range");
        if (n == 0)
            throw std::system_error(std::make_error_code(std::errc::io_error), "short read");
        startWriteBack(static_cast<std::uint64_t>(n));
        copied = true;
        length -= static_cast<std::uint64_t>(n);
    }
    std::vector<std::uint8_t> buffer(std::min<std::uint64_t>(length, kChunkBytes));
    while (length > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(length, buffer.size()));
        std::size_t got = 0;
        while (got < want) {
            const ssize_t n
                = ::pread(source, buffer.data() + got, want - got, from + static_cast<off_t>(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throwErrno("pread");
            if (n == 0)
                throw std::system_error(std::make_error_code(std::errc::io_error), "short read");
            got += static_cast<std::size_t>(n);
        }
        WriteAll(m_fd, std::span(buffer).first(want));
        startWriteBack(want);
        from += static_cast<off_t>(want);
        length -= want;
    }
}

void ReplacementFile::startWriteBack(std::uint64_t written)
{
    // The disk starts on what is written while the rest is copied, so the flush before the
    // rename has little left to wait for. Only a head start: the flush is what makes it safe.
    if (m_writeBack)
        m_writeBack->queueUpTo(m_written + written);
    else
        ::sync_file_range(m_fd, static_cast<off_t>(m_written), static_cast<off_t>(written),
            SYNC_FILE_RANGE_WRITE);
    m_written += written;
}

void ReplacementFile::flushBuffer()
{
    WriteAll(m_fd, m_buffer);
    m_written += m_buffer.size();
    m_buffer.clear();
}

void ReplacementFile::commitOver(const std::filesystem::path& target)
{
    flushBuffer();
    // Room set aside and not written is no part of the file.
    if (m_reserved > m_written && ::ftruncate(m_fd, static_cast<off_t>(m_written)) != 0)
        throwErrno("ftruncate");
    m_writeBack.reset();
    if (::fsync(m_fd) != 0)
        throwErrno("fsync");
    // A close can still report a failed write-back; then the bytes are not trusted.
    if (::close(std::exchange(m_fd, -1)) != 0 && errno != EINTR)
        throwErrno("close");
    // Someone may have put another file in the work file's place meanwhile: that one must
    // not take the target's name.
    if (!nameIsOurs(m_path))
        throw std::runtime_error("the work file was replaced by another file");
    if (::rename(m_path.c_str(), target.c_str()) != 0) {
        const int error = errno;
        // A rename that reports failure has normally not happened; look rather than guess.
        if (!nameIsOurs(target)) {
            if (nameIsOurs(m_path))
                throw std::system_error(error, std::generic_category(), "rename");
            m_committed = true;
            throw ReplaceOutcomeUnknown(error, std::generic_category(), "rename");
        }
    }
    m_committed = true;
    SyncDirectory(m_directory);
}

void ReplaceFileWhole(const std::filesystem::path& path, std::string_view workSuffix,
    std::span<const std::uint8_t> bytes)
{
    const std::optional<Target> target = targetOf(path);
    if (!target)
        throw std::runtime_error("the file to replace cannot be looked at");
    ReplacementFile work(target->path.parent_path(), workNameOf(*target, workSuffix), target->mode);
    work.write(bytes);
    work.commitOver(target->path);
}

void RemoveStaleWorkFileOf(const std::filesystem::path& path, std::string_view workSuffix)
{
    if (const std::optional<Target> target = targetOf(path))
        RemoveStaleWorkFile(target->path.parent_path(), workNameOf(*target, workSuffix));
}

void RemoveStaleWorkFile(const std::filesystem::path& directory, std::string_view workName)
{
    std::vector<std::string> names;
    try {
        names = namesLike(directory, workName);
    } catch (const std::system_error&) {
        return;
    }
    for (const std::string& name : names) {
        const std::filesystem::path path = directory / name;
        struct stat info { };
        if (::lstat(path.c_str(), &info) != 0)
            continue;
        // Only what this program would have made: a plain file of ours with one name. A link
        // or another user's file is not ours to remove; a write refuses to use that name.
        if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1)
            ::unlink(path.c_str());
    }
}

} // namespace vantrak
