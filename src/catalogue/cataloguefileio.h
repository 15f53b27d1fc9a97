#pragma once

#include "platform/fileops.h"
#include "platform/replacementfile.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <sys/types.h>
#include <vector>

// Plain POSIX file access for the catalogue files. Failures throw std::system_error; the
// public operations catch them, clean up and turn them into a message.

namespace vantrak::fileio {

class FileDescriptor final {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // Closes and reports a failed close, which is where some file systems report lost writes.
    void close();

private:
    int m_fd = -1;
};

[[noreturn]] void ThrowErrno(const char* what);

// The file in directory whose name equals name without regard to ASCII case; the name as
// given when there is none. An exact match wins, then the first match in name order. Throws
// when the directory cannot be looked at: a name it might hold cannot be ruled out.
std::filesystem::path FindFile(const std::filesystem::path& directory, std::string_view name);

FileDescriptor OpenFile(const std::filesystem::path& path, int flags, mode_t mode = 0666);
// Opens read-only, creating an empty file when there is none; an empty descriptor when there
// is none and none can be made. Any other failure throws.
FileDescriptor OpenOrCreateForReading(const std::filesystem::path& path);

std::uint64_t SizeOf(int fd);
mode_t ModeOf(int fd);
// Reads up to bytes.size() bytes at offset; fewer only at the end of the file.
std::size_t ReadAt(int fd, std::span<std::uint8_t> bytes, std::uint64_t offset);
void WriteAt(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset);
using vantrak::SyncDirectory;
using vantrak::WriteAll;
void SyncFile(int fd);

// Whole records of a file, read front to back in large chunks.
class RecordReader final {
public:
    RecordReader(int fd, std::size_t recordSize);
    // The next run of whole records; empty at the end. A trailing partial record is dropped.
    std::span<const std::uint8_t> next();

private:
    int m_fd;
    std::size_t m_recordSize;
    std::uint64_t m_offset = 0;
    std::vector<std::uint8_t> m_buffer;
};

// A work file that replaces its target only when complete (see platform/replacementfile.h).
using WorkFile = ReplacementFile;

} // namespace vantrak::fileio
