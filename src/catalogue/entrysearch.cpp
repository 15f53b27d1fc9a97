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

std::optional<FoundEntry> FirstEntryWhere(const std::filesystem::path& directory,
    const CatalogueIndex& index, const std::function<bool(std::size_t position)>& mayMatch,
    const std::function<bool(const CatalogueIndexFields&)>& matches)
{
    try {
        const fileio::FileDescriptor fd
            = fileio::OpenFile(fileio::FindFile(directory, kCatalogueFileName), O_RDONLY);
        const std::uint64_t records = fileio::SizeOf(fd.get()) / kRecordSize;
        if (records != index.size())
            return FirstEntryWhere(directory, matches);
        CatalogueRecord record;
        for (std::size_t position = 0; position < records; ++position) {
            if (!mayMatch(position))
                continue;
            if (fileio::ReadAt(fd.get(), record, position * kRecordSize) != record.size())
                return std::nullopt;
            if (matches(DecodeIndexFields(record)))
                return FoundEntry { static_cast<int>(position) + 1, DecodeEntry(record) };
        }
    } catch (const std::system_error&) {
    }
    return std::nullopt;
}

} // namespace vantrak
