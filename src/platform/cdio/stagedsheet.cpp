/*
 * Builds a folder of its own under the system's temporary directory, puts in the optional link,
 * then writes the sheet. The object owns the folder before either is attempted, so every later
 * failure removes it again through the destructor.
 */
#include "platform/cdio/stagedsheet.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace vantrak {

StagedSheet::StagedSheet(std::filesystem::path folder, std::filesystem::path sheet)
    : m_folder(std::move(folder))
    , m_sheet(std::move(sheet))
{
}

StagedSheet::~StagedSheet()
{
    std::error_code ignored;
    // The error_code form does not throw from a destructor. A link is removed as a link, so the
    // data file it points to stays.
    std::filesystem::remove_all(m_folder, ignored);
}

std::unique_ptr<StagedSheet> StagedSheet::create(const std::string& sheetName,
    const std::string& text, const std::string& linkName, const std::filesystem::path& linkTarget,
    std::string* problem)
{
    const auto fail = [&](const char* what) -> std::unique_ptr<StagedSheet> {
        if (problem != nullptr)
            *problem = what;
        return nullptr;
    };
    std::error_code error;
    // mkdtemp replaces the X's in place, so pattern afterwards holds the real folder name.
    std::string pattern = std::filesystem::temp_directory_path(error) / "vantrak-image-XXXXXX";
    if (error || mkdtemp(pattern.data()) == nullptr)
        return fail("no temporary folder can be made to read it through");
    const std::filesystem::path folder = pattern;
    std::unique_ptr<StagedSheet> staged(new StagedSheet(folder, folder / sheetName));

    if (!linkName.empty()) {
        // Made absolute because a relative link target would be resolved from the temporary
        // folder.
        std::filesystem::create_symlink(
            std::filesystem::absolute(linkTarget, error), folder / linkName, error);
        if (error)
            return fail("its data file cannot be linked into a temporary folder");
    }
    std::ofstream out(staged->m_sheet, std::ios::binary);
    out << text;
    if (!out.flush())
        return fail("a copy of it cannot be written to a temporary folder");
    return staged;
}

} // namespace vantrak
