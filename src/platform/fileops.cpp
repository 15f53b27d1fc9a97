/*
 * Wraps POSIX file calls so that callers see whole results: interrupted opens, reads and writes
 * are repeated, and short transfers continue where they stopped. Failures come back as an errno,
 * or as an exception from WriteAll.
 */
#include "platform/fileops.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace vantrak {

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are compared first, because std::equal takes b to be at least as long as a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
        return lower(x) == lower(y);
    });
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, int* error)
{
    const auto failed = [error](int fd) -> std::optional<std::string> {
        // errno is saved before close, which may overwrite it.
        if (error != nullptr)
            *error = errno;
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    };
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return failed(fd);
    std::string bytes;
    char block[64 << 10];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        // A folder opens without error and fails only here, at the first read.
        if (n < 0)
            return failed(fd);
        if (n == 0)
            break;
        bytes.append(block, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw std::system_error(errno, std::generic_category(), "write");
        // A write may take only part of the bytes, so the next one starts after those already
        // written.
        done += static_cast<std::size_t>(n);
    }
}

void SyncDirectory(const std::filesystem::path& directory)
{
    TrySyncDirectory(directory);
}

int TrySyncDirectory(const std::filesystem::path& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // EINVAL from fsync means the file system does not sync directories, and counts as success.
    return error == EINVAL ? 0 : error;
}

std::filesystem::path cacheDirectory()
{
    // A relative or empty XDG_CACHE_HOME is passed over in favour of HOME.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/')
        return std::filesystem::path(cache) / "vantrak";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "") / ".cache" / "vantrak";
}

} // namespace vantrak
