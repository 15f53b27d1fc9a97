/*
 * Finds the working directory and converts an old catalogue at start, reporting the outcome in at
 * most one message box.
 */
#include "catalogue/ui/cataloguestart.h"

#include "catalogue/cataloguefiles.h"
#include "platform/ui/messageboxes.h"

#include <system_error>

namespace vantrak {

std::filesystem::path WorkingDirectory()
{
    std::error_code error;
    // The error_code overload reports failure through error instead of throwing a filesystem
    // exception.
    std::filesystem::path directory = std::filesystem::current_path(error);
    if (error)
        return ".";
    return directory;
}

void ConvertCatalogueAtStart(MessageBoxes& boxes, const std::filesystem::path& directory)
{
    const ConversionResult result = ConvertVersion1Catalogue(directory);
    // An error takes precedence over success; with neither, nothing is shown.
    if (result.error)
        boxes.show(QString::fromStdU16String(result.error->message), kMbOk | kMbIconExclamation);
    else if (result.converted)
        boxes.show(QString::fromStdU16String(std::u16string(kConversionMessage)),
            kMbOk | kMbIconInformation);
}

} // namespace vantrak
