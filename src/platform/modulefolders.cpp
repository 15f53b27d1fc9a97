#include "platform/modulefolders.h"

#include <system_error>

namespace vantrak {

std::vector<std::filesystem::path> ProgramModuleFolders()
{
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        folders.push_back(program.parent_path());
        folders.push_back(
            (program.parent_path() / VANTRAK_MODULE_FROM_BINDIR).lexically_normal());
    }
    return folders;
}

} // namespace vantrak
