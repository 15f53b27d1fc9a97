#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <sys/types.h>
#include <system_error>
#include <vector>

// Replacing a file whole, for every file the program replaces: the new bytes go to a work
// file created new and exclusively beside the target, which is flushed to disk and renamed
// over the target, and the directory flushed. A crash or a full disk never leaves a
// half-written or empty file, and a name planted where the work file goes (a link to some
// other file, that file's second name) is never opened.

namespace vantrak {

// A replacement whose rename failed in a way that leaves the target's state unknown: it may
// hold the old bytes or the new. Any other failure while replacing leaves the target as it
// was and is thrown as a plain std::system_error.
class ReplaceOutcomeUnknown final : public std::system_error {
public:
    using std::system_error::system_error;
};

// The work file's name, in some letter case, is taken already.
class WorkFileInTheWay final : public std::runtime_error {
public:
    explicit WorkFileInTheWay(std::string_view name);
};

class ReplacementFile final {
public:
    // Creates workName in directory, new and exclusively (never through a link), with the
    // permissions mode. A stale work file (see RemoveStaleWorkFile) is removed first. Throws
    // WorkFileInTheWay when any other file of that name, in any letter case, is there,
    // std::system_error when the work file cannot be made.
    ReplacementFile(const std::filesystem::path& directory, std::string_view workName, mode_t mode);
    // A work file that was not committed is removed, if its name still is the file made here.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Sets aside room for length bytes on the disk before they are written, where the file
    // system can, so that writing them back allocates nothing. A file system that cannot is
    // no failure; the file holds only what is written by the commit.
    void reserve(std::uint64_t length);
    void write(std::span<const std::uint8_t> bytes);
    // Appends length bytes of source from offset on as they are, copied inside the kernel
    // where the file system offers it; a long copy is queued for the disk from a second
    // thread as it goes. Fails when source ends before them.
    void copyFrom(int source, std::uint64_t offset, std::uint64_t length);
    // Flushes the bytes to disk and renames the work file over target; the name target then
    // is this file, whatever it was before (a link is replaced, not followed).
    void commitOver(const std::filesystem::path& target);

private:
    class WriteBackAhead;

    void flushBuffer();
    void startWriteBack(std::uint64_t written);
    bool nameIsOurs(const std::filesystem::path& name) const;

    std::filesystem::path m_directory;
    std::filesystem::path m_path;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::vector<std::uint8_t> m_buffer;
    // Started by the first long copy; stopped before the file is flushed or closed.
    std::unique_ptr<WriteBackAhead> m_writeBack;
    std::uint64_t m_written = 0; // bytes handed to the file so far
    std::uint64_t m_reserved = 0; // the file's length set by reserve()
    bool m_committed = false;
};

// Replaces the file at path whole with bytes, through a ReplacementFile named after the file
// with workSuffix added. A symbolic link at path is followed and stays a link (one that leads
// nowhere is replaced by the file itself); the old file's permissions are kept, 0600 for a
// new file. Throws as ReplacementFile does, and when path's state cannot be read or it is not
// a plain file; the file is then as it was.
void ReplaceFileWhole(const std::filesystem::path& path, std::string_view workSuffix,
    std::span<const std::uint8_t> bytes);

// The work file ReplaceFileWhole(path, workSuffix, ...) uses, removed as RemoveStaleWorkFile
// says; for the start of the program, after a write a crash cut short.
void RemoveStaleWorkFileOf(const std::filesystem::path& path, std::string_view workSuffix);

// A work file a crash left behind: removed when it is a plain file of this user's with no
// other name, in any letter case; anything else by that name is left alone. Never follows a
// link.
void RemoveStaleWorkFile(const std::filesystem::path& directory, std::string_view workName);

} // namespace vantrak
