#pragma once

#include <filesystem>
#include <vector>

namespace vantrak {

// Where the program's modules are, in the order they are looked for: beside the program (a
// build folder) and in <libdir>/vantrak, as an installed program finds them. Empty when the
// program's own file cannot be named.
std::vector<std::filesystem::path> ProgramModuleFolders();

} // namespace vantrak
