#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vantrak {

// The text files that describe an image: a cue sheet (FILE lines) or a cdrdao TOC file
// (FILE, AUDIOFILE and DATAFILE lines).
enum class SheetKind { Cue, Toc };

// The data files a sheet names, resolved against the sheet's folder, in order and without
// repeats. Empty, with the reason in *problem ("cannot be read", "names no data file").
std::vector<std::filesystem::path> sheetDataFiles(
    const std::filesystem::path& sheet, SheetKind kind, std::string* problem);
// The same of the sheet's text, read already from the file sheet.
std::vector<std::filesystem::path> sheetDataFiles(const std::string& text,
    const std::filesystem::path& sheet, SheetKind kind, std::string* problem);

// The sheet's text with every data file name replaced by rename(name), quoted.
std::string sheetWithDataFiles(const std::string& text, SheetKind kind,
    const std::function<std::string(const std::string&)>& rename);

} // namespace vantrak
