/*
 * Wraps POSIX file calls and turns their errno into std::system_error. FindFile settles which path
 * a name stands for, OpenFile puts the opened file into a FileDescriptor that owns it, and the
 * free functions then borrow the bare number without closing it. Reads and writes pass explicit
 * offsets, so the descriptor's own file position is neither used nor moved. RecordReader keeps its
 * own offset on top of ReadAt, and its descriptor must stay open while it reads.
 */
#include "catalogue/cataloguefileio.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace vantrak::fileio {

namespace {

// Reads in chunks that stay in the processor's cache while their records are decoded.
constexpr std::size_t kReadChunkBytes = 256 << 10;
constexpr mode_t kPermissionBits = 07777;

} // namespace

// A failed close goes unreported here, since a destructor must not throw. Code that has written
// and needs the result calls close() first, which leaves -1 behind and so nothing to close twice.
FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    // Without this test a self-move would close the descriptor and then keep its stale number.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void FileDescriptor::close()
{
    // The member is cleared before the call, so even when this throws the destructor does not
    // close a number the system may have handed out again.
    const int fd = std::exchange(m_fd, -1);
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
        ThrowErrno("close");
}

void ThrowErrno(const char* what)
{
    // Reads errno as the last failed call left it, so nothing that could change it may run between
    // that call and this one.
    throw std::system_error(errno, std::generic_category(), what);
}

std::filesystem::path FindFile(const std::filesystem::path& directory, std::string_view name)
{
    const std::filesystem::path exact = directory / name;
    struct stat info { };
    if (::lstat(exact.c_str(), &info) == 0)
        return exact;
    // Only a missing name leads on to the search. With any other error the exact file may exist,
    // and picking a differently cased one would be wrong.
    if (errno != ENOENT)
        ThrowErrno("stat");
    std::string best;
    std::error_code error;
    std::filesystem::directory_iterator item(directory, error);
    // A failed increment sets error and ends the loop, so the check after it is what tells a
    // broken listing from a finished one.
    for (; !error && item != std::filesystem::directory_iterator(); item.increment(error)) {
        const std::string candidate = item->path().filename().string();
        if (EqualIgnoringCase(candidate, name) && (best.empty() || candidate < best))
            best = candidate;
    }
    if (error)
        throw std::system_error(error, "list the folder");
    return best.empty() ? exact : directory / best;
}

FileDescriptor OpenFile(const std::filesystem::path& path, int flags, mode_t mode)
{
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        ThrowErrno("open");
    return FileDescriptor(fd);
}

FileDescriptor OpenOrCreateForReading(const std::filesystem::path& path)
{
    try {
        return OpenFile(path, O_RDONLY | O_CREAT);
    } catch (const std::system_error&) {
        try {
            // An existing catalogue on a file system that refuses O_CREAT (mounted read-only).
            return OpenFile(path, O_RDONLY);
        } catch (const std::system_error& failure) {
            if (failure.code() == std::errc::no_such_file_or_directory)
                return {};
            throw;
        }
    }
}

std::uint64_t SizeOf(int fd)
{
    struct stat info { };
    if (::fstat(fd, &info) != 0)
        ThrowErrno("fstat");
    return static_cast<std::uint64_t>(info.st_size);
}

mode_t ModeOf(int fd)
{
    struct stat info { };
    if (::fstat(fd, &info) != 0)
        ThrowErrno("fstat");
    // st_mode also carries the file type, which the mask removes.
    return info.st_mode & kPermissionBits;
}

std::size_t ReadAt(int fd, std::span<std::uint8_t> bytes, std::uint64_t offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(
            fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowErrno("read");
        // Zero bytes means the end of the file; a merely short read goes round again for the rest.
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void WriteAt(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(
            fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowErrno("write");
        done += static_cast<std::size_t>(n);
    }
}

void SyncFile(int fd)
{
    if (::fsync(fd) != 0)
        ThrowErrno("fsync");
}

RecordReader::RecordReader(int fd, std::size_t recordSize)
    : m_fd(fd)
    , m_recordSize(recordSize)
{
    // A small catalogue is read in one go, a large one a chunk at a time.
    const std::size_t chunkRecords = std::max<std::size_t>(1, kReadChunkBytes / recordSize);
    // The extra record keeps the buffer from being empty for an empty file. With 1000-byte records
    // a 2500-byte file gets 2500 / 1000 + 1 = 3 records of buffer, not the full chunk of 262.
    // recordSize must not be 0.
    const std::uint64_t fileRecords = SizeOf(fd) / recordSize + 1;
    m_buffer.resize(std::min<std::uint64_t>(chunkRecords, fileRecords) * recordSize);
}

std::span<const std::uint8_t> RecordReader::next()
{
    // The returned span views m_buffer, so the next call overwrites it. In the 2500-byte example
    // the first call reads everything and returns 2000 bytes; the second reads the last 500,
    // rounds them down to 0 and returns an empty span, which ends the caller's loop.
    const std::size_t got = ReadAt(m_fd, m_buffer, m_offset);
    const std::size_t whole = got - got % m_recordSize;
    m_offset += whole;
    return std::span<const std::uint8_t>(m_buffer).first(whole);
}

} // namespace vantrak::fileio
