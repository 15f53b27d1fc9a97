#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vantrak {

// A file an image's audio is read from, as it was when the image was opened.
struct ImageDataFile {
    std::filesystem::path path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
};

// The files as they are now; a file that cannot be looked at is left out.
std::vector<ImageDataFile> recordDataFiles(const std::vector<std::filesystem::path>& paths);

// Why the files can no longer be played as the image that was opened: one has gone, has been
// replaced by another file, or has been cut short. Nothing while they are as they were (or
// have only grown).
std::optional<std::string> changedDataFile(const std::vector<ImageDataFile>& files);

} // namespace vantrak
