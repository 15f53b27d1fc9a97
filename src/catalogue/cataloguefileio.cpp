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

// Reads in chunks that stay in the processor's cache while their records are decoded;
// writes in larger ones.
constexpr std::size_t kReadChunkBytes = 256 << 10;
constexpr std::size_t kChunkBytes = 1 << 20;
// Copies go in runs the disk can start writing while the next is copied.
constexpr std::size_t kCopyChunkBytes = 8 << 20;
constexpr mode_t kPermissionBits = 07777;

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
        return lower(x) == lower(y);
    });
}

} // namespace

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
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void FileDescriptor::close()
{
    const int fd = std::exchange(m_fd, -1);
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
        ThrowErrno("close");
}

void ThrowErrno(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

std::filesystem::path FindFile(const std::filesystem::path& directory, std::string_view name)
{
    std::error_code error;
    const std::filesystem::path exact = directory / name;
    if (std::filesystem::exists(exact, error))
        return exact;
    std::string best;
    for (const auto& item : std::filesystem::directory_iterator(directory, error)) {
        const std::string candidate = item.path().filename().string();
        if (equalIgnoringCase(candidate, name) && (best.empty() || candidate < best))
            best = candidate;
    }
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
        } catch (const std::system_error&) {
            return {};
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

void WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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

void SyncDirectory(const std::filesystem::path& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

RecordReader::RecordReader(int fd, std::size_t recordSize)
    : m_fd(fd)
    , m_recordSize(recordSize)
{
    // A small catalogue is read in one go, a large one a chunk at a time.
    const std::size_t chunkRecords = std::max<std::size_t>(1, kReadChunkBytes / recordSize);
    const std::uint64_t fileRecords = SizeOf(fd) / recordSize + 1;
    m_buffer.resize(std::min<std::uint64_t>(chunkRecords, fileRecords) * recordSize);
}

std::span<const std::uint8_t> RecordReader::next()
{
    const std::size_t got = ReadAt(m_fd, m_buffer, m_offset);
    const std::size_t whole = got - got % m_recordSize;
    m_offset += whole;
    return std::span<const std::uint8_t>(m_buffer).first(whole);
}

WorkFile::WorkFile(const std::filesystem::path& directory, std::string_view name, mode_t mode)
    : m_directory(directory)
    , m_path(FindFile(directory, name))
    , m_fd(OpenFile(m_path, O_WRONLY | O_CREAT | O_TRUNC, mode))
{
    // The new file takes the place of the old one, so it keeps the old one's permissions.
    if (::fchmod(m_fd.get(), mode) != 0) {
        const int error = errno;
        m_fd = FileDescriptor();
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
        throw std::system_error(error, std::generic_category(), "fchmod");
    }
    m_buffer.reserve(kChunkBytes);
}

WorkFile::~WorkFile()
{
    if (m_committed)
        return;
    m_fd = FileDescriptor();
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

void WorkFile::write(std::span<const std::uint8_t> bytes)
{
    if (m_buffer.size() + bytes.size() > kChunkBytes)
        flushBuffer();
    if (bytes.size() >= kChunkBytes) {
        WriteAll(m_fd.get(), bytes);
        m_written += bytes.size();
        return;
    }
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

void WorkFile::copyFrom(int source, std::uint64_t offset, std::uint64_t length)
{
    flushBuffer();
    auto from = static_cast<off_t>(offset);
    bool copied = false;
    while (length > 0) {
        const ssize_t n = ::copy_file_range(source, &from, m_fd.get(), nullptr,
            std::min<std::uint64_t>(length, kCopyChunkBytes), 0);
        if (n < 0 && errno == EINTR)
            continue;
        // A file system that cannot copy in the kernel, or one that claims an empty source
        // (some special files do), gets the bytes through our own buffer instead.
        const bool refused = n < 0
            && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL);
        if (refused || (n == 0 && !copied))
            break;
        if (n < 0)
            ThrowErrno("copy_file_range");
        if (n == 0)
            throw std::system_error(std::make_error_code(std::errc::io_error), "short read");
        startWriteBack(static_cast<std::uint64_t>(n));
        copied = true;
        length -= static_cast<std::uint64_t>(n);
    }
    if (length == 0)
        return;
    std::vector<std::uint8_t> buffer(std::min<std::uint64_t>(length, kChunkBytes));
    while (length > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(length, buffer.size()));
        const std::size_t got
            = ReadAt(source, std::span(buffer).first(want), static_cast<std::uint64_t>(from));
        if (got != want)
            throw std::system_error(std::make_error_code(std::errc::io_error), "short read");
        WriteAll(m_fd.get(), std::span(buffer).first(want));
        startWriteBack(want);
        from += static_cast<off_t>(want);
        length -= want;
    }
}

void WorkFile::startWriteBack(std::uint64_t written)
{
    // The disk starts on what is written while the rest is copied, so the flush before the
    // rename has little left to wait for. Only a head start: the flush is what makes it safe.
    ::sync_file_range(m_fd.get(), static_cast<off_t>(m_written), static_cast<off_t>(written),
        SYNC_FILE_RANGE_WRITE);
    m_written += written;
}

void WorkFile::flushBuffer()
{
    WriteAll(m_fd.get(), m_buffer);
    m_written += m_buffer.size();
    m_buffer.clear();
}

void WorkFile::commitOver(const std::filesystem::path& target)
{
    flushBuffer();
    SyncFile(m_fd.get());
    m_fd.close();
    if (::rename(m_path.c_str(), target.c_str()) != 0)
        ThrowErrno("rename");
    m_committed = true;
    SyncDirectory(m_directory);
}

} // namespace vantrak::fileio
