#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace vantrak {

// Where the program's own modules (the shared objects it loads when a feature is first used)
// are: beside the program (as in the build folder), then in the library folder of the prefix it
// was installed to.
std::vector<std::filesystem::path> moduleFolders();

// The module `fileName` in the first of `folders` that has it.
std::optional<std::filesystem::path> findModule(
    const std::vector<std::filesystem::path>& folders, const char* fileName);

} // namespace vantrak
