#include "catalogue/entrysearch.h"

#include "catalogue/cataloguefileio.h"
#include "catalogue/cataloguefiles.h"

#include <fcntl.h>
#include <system_error>

namespace vantrak {

std::optional<FoundEntry> FirstEntryWhere(const std::filesystem::path& directory,
    const std::function<bool(const CatalogueIndexFields&)>& matches)
{
    try {
        const fileio::FileDescriptor fd
            = fileio::OpenFile(fileio::FindFile(directory, kCatalogueFileName), O_RDONLY);
        fileio::RecordReader reader(fd.get(), kRecordSize);
        int record = 0;
        for (auto chunk = reader.next(); !chunk.empty(); chunk = reader.next()) {
            for (std::size_t at = 0; at < chunk.size(); at += kRecordSize) {
                ++record;
                const auto bytes = chunk.subspan(at).first<kRecordSize>();
                if (matches(DecodeIndexFields(bytes)))
                    return FoundEntry { record, DecodeEntry(bytes) };
            }
        }
    } catch (const std::system_error&) {
    }
    return std::nullopt;
}

} // namespace vantrak
