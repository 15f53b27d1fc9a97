/*
 * Finds the first catalogue record that passes a test, searching from the start of the file. One
 * form reads in chunks until a record matches; the other lets the index in memory rule records out
 * unread, and falls back to the first when file and index differ in record count. An empty
 * optional means no match, and a failed read comes back as an error, so a caller has to tell the
 * two apart.
 */
#include "catalogue/entrysearch.h"

#include "catalogue/cataloguefailure.h"
#include "catalogue/cataloguefileio.h"
#include "catalogue/cataloguefiles.h"

#include <fcntl.h>
#include <system_error>

namespace vantrak {

namespace {

// The catalogue opened for reading; nothing when there is none. Any other failure throws.
std::optional<fileio::FileDescriptor> openCatalogue(const std::filesystem::path& directory)
{
    try {
        return fileio::OpenFile(fileio::FindFile(directory, kCatalogueFileName), O_RDONLY);
    } catch (const std::system_error& failure) {
        if (failure.code() == std::errc::no_such_file_or_directory)
            return std::nullopt;
        // Both searches catch this and return it as a read error, so a catalogue that cannot be
        // opened is not mistaken for an empty one.
        throw;
    }
}

} // namespace

EntrySearch FirstEntryWhere(const std::filesystem::path& directory,
    const std::function<bool(const CatalogueIndexFields&)>& matches)
{
    try {
        const std::optional<fileio::FileDescriptor> opened = openCatalogue(directory);
        if (!opened)
            return std::optional<FoundEntry>(); // no catalogue holds no entry
        const fileio::FileDescriptor& fd = *opened;
        fileio::RecordReader reader(fd.get(), kRecordSize);
        int record = 0;
        for (auto chunk = reader.next(); !chunk.empty(); chunk = reader.next()) {
            // Each chunk must hold whole records, or taking kRecordSize bytes at its last step
            // would reach past its end.
            for (std::size_t at = 0; at < chunk.size(); at += kRecordSize) {
                // Counted before the test, so the first record is number 1.
                ++record;
                const auto bytes = chunk.subspan(at).first<kRecordSize>();
                // The test needs the index fields alone; the full entry is decoded just for the
                // match.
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
        const std::optional<fileio::FileDescriptor> opened = openCatalogue(directory);
        if (!opened)
            return std::optional<FoundEntry>(); // no catalogue holds no entry
        const fileio::FileDescriptor& fd = *opened;
        // The division drops an incomplete record at the end of the file.
        const std::uint64_t records = fileio::SizeOf(fd.get()) / kRecordSize;
        // Equal counts let position p stand for record p + 1. When they differ, the index could
        // rule out the wrong records, so the file is searched without it.
        if (records != index.size())
            return FirstEntryWhere(directory, matches);
        CatalogueRecord record;
        for (std::size_t position = 0; position < records; ++position) {
            // mayMatch may pass too many positions but must not refuse a matching one, since a
            // refused record is not read.
            if (!mayMatch(position))
                continue;
            // Record p + 1 starts at byte p * kRecordSize. The size promised a full record here,
            // so fewer bytes count as a failure and not as the end of the search.
            if (fileio::ReadAt(fd.get(), record, position * kRecordSize) != record.size())
                throw std::system_error(std::make_error_code(std::errc::io_error), "short read");
            if (matches(DecodeIndexFields(record)))
                return std::optional(
                    FoundEntry { static_cast<int>(position) + 1, DecodeEntry(record) });
        }
    } catch (const std::exception& failure) {
        return CatalogueFailure(u"read", failure);
    }
    return std::optional<FoundEntry>();
}

} // namespace vantrak
