/*
 * Locates shared objects relative to the running executable: moduleFolders builds a list of
 * candidate folders from the link /proc/self/exe, and findModule walks such a list in order until
 * a file exists.
 */
#include "platform/modulefolders.h"

#include <system_error>

namespace vantrak {

std::vector<std::filesystem::path> moduleFolders()
{
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read the list stays empty, and findModule then returns nothing.
    if (!error) {
        folders.push_back(program.parent_path());
        folders.push_back((program.parent_path() / VANTRAK_MODULE_FROM_BINDIR).lexically_normal());
    }
    return folders;
}

std::optional<std::filesystem::path> findModule(
    const std::vector<std::filesystem::path>& folders, const char* fileName)
{
    for (const auto& folder : folders) {
        std::filesystem::path path = folder / fileName;
        std::error_code error;
        if (std::filesystem::exists(path, error))
            return path;
    }
    return std::nullopt;
}

} // namespace vantrak
