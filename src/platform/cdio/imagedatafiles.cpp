/*
 * Takes a snapshot of files with stat and later compares a fresh stat with it, reporting the first
 * difference found as text for a message.
 */
#include "platform/cdio/imagedatafiles.h"

#include <sys/stat.h>

namespace vantrak {

std::vector<ImageDataFile> recordDataFiles(const std::vector<std::filesystem::path>& paths)
{
    std::vector<ImageDataFile> files;
    for (const std::filesystem::path& path : paths) {
        struct stat info { };
        // A path left out here is not checked by changedDataFile() later.
        if (::stat(path.c_str(), &info) == 0)
            files.push_back({ path, info.st_dev, info.st_ino, info.st_size });
    }
    return files;
}

std::optional<std::string> changedDataFile(const std::vector<ImageDataFile>& files)
{
    for (const ImageDataFile& file : files) {
        const std::string named = "\"" + file.path.string() + "\"";
        struct stat info { };
        if (::stat(file.path.c_str(), &info) != 0)
            return "its data file " + named + " is gone";
        // Device and inode together identify a file, so another file renamed onto the same path is
        // noticed even when its size is equal.
        if (info.st_dev != file.device || info.st_ino != file.inode)
            return "its data file " + named + " was replaced by another file";
        if (info.st_size < file.size)
            return "its data file " + named + " was cut short";
    }
    return std::nullopt;
}

} // namespace vantrak
