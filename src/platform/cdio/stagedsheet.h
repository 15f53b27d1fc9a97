#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vantrak {

// A private temporary folder holding a rewritten copy of an image's sheet (and, when asked, a
// link to its data file), kept for as long as libcdio reads through it. It works around two
// ways libcdio 2.1 misreads a sheet: it reads the data file named after a cue sheet ("disc.cue"
// reads "disc.bin") whatever its FILE line says, and it looks for the files of a cdrdao TOC in
// the current folder rather than beside the TOC file.
class StagedSheet final {
public:
    // Writes text as sheetName, and links linkName to linkTarget unless linkName is empty.
    // Empty, with the reason in *problem, when that cannot be done.
    static std::unique_ptr<StagedSheet> create(const std::string& sheetName,
        const std::string& text, const std::string& linkName,
        const std::filesystem::path& linkTarget, std::string* problem);
    ~StagedSheet();
    StagedSheet(const StagedSheet&) = delete;
    StagedSheet& operator=(const StagedSheet&) = delete;

    const std::filesystem::path& sheetPath() const { return m_sheet; }

private:
    StagedSheet(std::filesystem::path folder, std::filesystem::path sheet);
    std::filesystem::path m_folder;
    std::filesystem::path m_sheet;
};

} // namespace vantrak
