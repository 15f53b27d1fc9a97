#pragma once

#include <filesystem>

namespace vantrak {

class MessageBoxes;

// The working directory, where the catalogue files are; "." when the system cannot tell it.
std::filesystem::path WorkingDirectory();

// The catalogue's part of the start routine: a version-1 catalogue in directory is converted
// and the user told so. When the conversion cannot be written the user is told that instead,
// and the program goes on with the catalogue as it was.
void ConvertCatalogueAtStart(MessageBoxes& boxes, const std::filesystem::path& directory);

} // namespace vantrak
