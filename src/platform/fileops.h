#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The small file operations every writer of the program shares.

namespace vantrak {

// Names equal without regard to ASCII letter case, as the program's file names are matched.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// The whole of a file's bytes, or nothing when it cannot be opened or read (a folder, say);
// *error then tells why (an errno). Plain reads: the streams of the C++ library would set up
// their locale for it, a few hundred kilobytes of code touched for nothing.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, int* error = nullptr);

// Where Vantrak keeps files it can make again: $XDG_CACHE_HOME/vantrak, else ~/.cache/vantrak.
std::filesystem::path cacheDirectory();

// Writes all of bytes, retrying a write an interrupt cut short; throws std::system_error.
void WriteAll(int fd, std::span<const std::uint8_t> bytes);

// Makes a rename or a new name in directory durable. Some file systems refuse to sync a
// directory; the rename has happened by then, so that is not a failure.
void SyncDirectory(const std::filesystem::path& directory);
// The same, for a writer that reports it: 0, or the errno of the open or the sync (never
// EINVAL, a file system that cannot sync a directory).
int TrySyncDirectory(const std::filesystem::path& directory);

} // namespace vantrak
