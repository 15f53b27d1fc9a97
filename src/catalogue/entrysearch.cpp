#include "catalogue/entrysearch.h"

#include "catalogue/cataloguefailure.h"
#include "catalogue/cataloguefileio.h"
#include "catalogue/cataloguefiles.h"

#include <fcntl.h>
#include <system_error>

namespace vantrak {

EntrySearch FirstEntryWhere(const std::filesystem::path& directory,
    const std::function<bool(const CatalogueIndexFields&)>& matches)
{
    try {
        fileio::FileDescriptor fd;
        try {
            fd = fileio::OpenFile(fileio::FindFile(directory, kCatalogueFileName), O_RDONLY);
        } catch (const std::system_error& failure) {
            // No catalogue holds no entry.
            if (failure.code() == std::errc::no_such_file_or_directory)
                return std::optional<FoundEntry>();
            throw;
        }
        fileio::RecordReader reader(fd.get(), kRecordSize);
        int record = 0;
        for (auto chunk = reader.next(); !chunk.empty(); chunk = reader.next()) {
            for (std::size_t at = 0; at < chunk.size(); at += kRecordSize) {
                ++record;
                const auto bytes = chunk.subspan(at).first<kRecordSize>();
                if (matches(DecodeIndexFields(bytes)))
                    return std::optional(FoundEntry { record, DecodeEntry(bytes) });
            }
        }
    } catch (const std::exception& failure) {
        return CatalogueFailure(u"read", failure);
    }
    return std::optional<FoundEntry>();
}

EntrySearch FirstEntryWhere(const std::filesystem::path& directory, const CatalogueIndex& index,
    const std::function<bool(std::size_t position)>& mayMatch,
    const std::function<bool(const CatalogueIndexFields&)>& matches)
{
    try {
        fileio::FileDescriptor fd;
        try {
            fd = fileio::OpenFile(fileio::FindFile(directory, kCatalogueFileName), O_RDONLY);
        } catch (const std::system_error& failure) {
            // No catalogue holds no entry.
            if (failure.code() == std::errc::no_such_file_or_directory)
                return std::optional<FoundEntry>();
            throw;
        }
        const std::uint64_t records = fileio::SizeOf(fd.get()) / kRecordSize;
        if (records != index.size())
            return FirstEntryWhere(directory, matches);
        CatalogueRecord record;
        for (std::size_t position = 0; position < records; ++position) {
            if (!mayMatch(position))
                continue;
            if (fileio::ReadAt(fd.get(), record, position * kRecordSize) != record.size())
                throw std::system_error(std::make_error_code(std::errc::io_error), "short read");
            if (matches(DecodeIndexFields(record)))
                return std::optional(FoundEntry { static_cast<int>(position) + 1, DecodeEntry(record) });
        }
    } catch (const std::exception& failure) {
        return CatalogueFailure(u"read", failure);
    }
    return std::optional<FoundEntry>();
}

} // namespace vantrak
