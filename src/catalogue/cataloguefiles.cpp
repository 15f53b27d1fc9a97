/*
 * Counts, reads, writes and deletes fixed-size records in the catalogue file, resolving its path
 * afresh for each operation. A single write happens in place: the old bytes are read first so that
 * a failure can put them back. Deletions instead pick record numbers, copy the surviving runs to a
 * work file and commit that over the catalogue. Exceptions stay inside: the outer functions turn
 * them into an error value, and a separate uncertain kind marks the cases where the file may
 * already hold new bytes.
 */
#include "catalogue/cataloguefiles.h"

#include "catalogue/cataloguefailure.h"
#include "catalogue/cataloguefileio.h"
#include "catalogue/catalogueindex.h"

#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace vantrak {

using namespace fileio;

namespace {

// When no file matches, this is still a usable path with the standard spelling, so opening it with
// O_CREAT makes the catalogue under that name.
std::filesystem::path cataloguePath(const std::filesystem::path& directory)
{
    return FindFile(directory, kCatalogueFileName);
}

// Records count from 1, so record 1 starts at 0 and record 3 at 2 * kRecordSize. Callers must rule
// out n below 1 first: for 0 the cast would turn -1 into a huge offset. Casting before the
// multiplication keeps the product in 64 bits.
std::uint64_t offsetOf(int n)
{
    return static_cast<std::uint64_t>(n - 1) * kRecordSize;
}

// Puts back what an interrupted write may have changed; false when that failed too, so the
// catalogue may hold part of the new record.
bool restore(
    int fd, std::span<const std::uint8_t> previous, std::uint64_t offset, std::uint64_t size)
{
    try {
        WriteAt(fd, previous, offset);
    } catch (const std::system_error&) {
        return false;
    }
    // Writing the old bytes back does not shorten a file that an append has grown. With 3 whole
    // records and 10 stray bytes, a failed write of record 4 is undone by rewriting those 10 bytes
    // and cutting the file to 3 * kRecordSize + 10.
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0)
        return false;
    ::fsync(fd);
    return true;
}

// Whether the catalogue reads back record at offset, after a close failed once the record
// had been flushed to disk. Nothing when that cannot be told.
std::optional<bool> holdsRecord(
    const std::filesystem::path& path, const CatalogueRecord& record, std::uint64_t offset)
{
    try {
        const FileDescriptor fd = OpenFile(path, O_RDONLY);
        CatalogueRecord stored;
        // The length is compared first, so a short read is a plain "no" and the unfilled rest of
        // stored is never looked at.
        return ReadAt(fd.get(), stored, offset) == stored.size() && stored == record;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

// Opens the catalogue for writing; created tells whether this made it.
FileDescriptor openForWriting(const std::filesystem::path& path, bool& created)
{
    try {
        // O_EXCL makes creation and the test for an existing file one step, so created is true
        // only if this call made the file. WriteEntry relies on that before it removes the file
        // after a failure.
        FileDescriptor fd = OpenFile(path, O_RDWR | O_CREAT | O_EXCL);
        created = true;
        return fd;
    } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::file_exists)
            throw;
    }
    created = false;
    return OpenFile(path, O_RDWR);
}

} // namespace

EntryCount CountEntries(const std::filesystem::path& directory)
{
    try {
        const FileDescriptor fd = OpenOrCreateForReading(cataloguePath(directory));
        // An empty descriptor means there is no catalogue and none could be made, which counts as
        // no entries rather than as an error.
        if (!fd)
            return 0;
        return static_cast<int>(SizeOf(fd.get()) / kRecordSize);
    } catch (const std::exception& failure) {
        return CatalogueFailure(u"read", failure);
    }
}

std::optional<CatalogueEntry> ReadEntry(const std::filesystem::path& directory, int n)
{
    if (n < 1)
        return std::nullopt;
    try {
        const FileDescriptor fd = OpenFile(cataloguePath(directory), O_RDONLY);
        CatalogueRecord record;
        // A record past the end, or one cut off by it, gives fewer bytes than a whole record and
        // is reported as absent.
        if (ReadAt(fd.get(), record, offsetOf(n)) != record.size())
            return std::nullopt;
        return DecodeEntry(record);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::optional<CatalogueError> WriteEntry(
    const std::filesystem::path& directory, int n, const CatalogueEntry& entry)
{
    try {
        const std::filesystem::path path = cataloguePath(directory);
        bool created = false;
        FileDescriptor fd = openForWriting(path, created);
        const std::uint64_t size = SizeOf(fd.get());
        const auto count = static_cast<int>(size / kRecordSize);
        // With 3 whole records, 1 to 3 overwrite and 4 appends; 5 would leave a gap. The test
        // comes before offsetOf, which needs n to be at least 1.
        if (n < 1 || n > count + 1)
            throw std::system_error(
                std::make_error_code(std::errc::invalid_argument), "record number");

        // The bytes about to be overwritten: the old record, or a partial record at the end.
        CatalogueRecord previous;
        // previousSize is a full record for an overwrite, 0 for a clean append, and something
        // between when a partial record ends the file. Only that many bytes of previous are valid
        // to put back.
        const std::size_t previousSize = ReadAt(fd.get(), previous, offsetOf(n));
        const CatalogueRecord record = EncodeEntry(entry);
        try {
            WriteAt(fd.get(), record, offsetOf(n));
            SyncFile(fd.get());
        } catch (const std::system_error& failure) {
            // Once the old bytes are back, the rethrow reaches the outer handler and becomes an
            // ordinary failure. If they could not be put back, the error must say that the
            // catalogue may have changed.
            if (!restore(fd.get(), std::span(previous).first(previousSize), offsetOf(n), size))
                return UncertainCatalogueFailure(u"save", failure);
            std::error_code ignored;
            if (created)
                std::filesystem::remove(path, ignored);
            throw;
        }
        try {
            fd.close();
        } catch (const std::system_error& failure) {
            // The record was on disk when the close failed; the file says whether it stayed.
            if (holdsRecord(path, record, offsetOf(n)) != true)
                return UncertainCatalogueFailure(u"save", failure);
        }
        // A new file's name lives in the directory, which needs its own flush to survive a crash;
        // an overwrite leaves the name alone.
        if (created)
            SyncDirectory(directory);
        return std::nullopt;
    } catch (const std::exception& failure) {
        return CatalogueFailure(u"save", failure);
    }
}

namespace {

// Rewrites the catalogue without the records numbered in `removed` (from 0, ascending): the
// runs of records between them go to the work file byte for byte, without being decoded.
int rewriteWithoutRecords(const std::filesystem::path& directory, const std::filesystem::path& path,
    const FileDescriptor& source, std::uint64_t records, const std::vector<std::uint64_t>& removed)
{
    WorkFile target(directory, kDeletionWorkFileName, ModeOf(source.get()));
    target.reserve((records - removed.size()) * kRecordSize);
    std::uint64_t from = 0;
    // Each pass copies the run between two removed records. With 5 records and removed = {1, 3},
    // the loop copies record 0, then record 2, and leaves from at 4; the copy after it takes
    // record 4, and 3 remain. The numbers must ascend without repeats, or record - from would wrap
    // below zero.
    for (const std::uint64_t record : removed) {
        target.copyFrom(source.get(), from * kRecordSize, (record - from) * kRecordSize);
        from = record + 1;
    }
    target.copyFrom(source.get(), from * kRecordSize, (records - from) * kRecordSize);
    target.commitOver(path);
    return static_cast<int>(records - removed.size());
}

// The records `remove` picks, read front to back. A trailing partial record is no record.
template <typename Picks>
std::vector<std::uint64_t> recordsPicked(const FileDescriptor& source, const Picks& remove)
{
    std::vector<std::uint64_t> removed;
    RecordReader reader(source.get(), kRecordSize);
    std::uint64_t record = 0;
    for (auto chunk = reader.next(); !chunk.empty(); chunk = reader.next()) {
        // record runs on across chunks while at restarts in each one, so the numbers collected are
        // positions in the whole file, already in the ascending order that rewriteWithoutRecords
        // needs.
        for (std::size_t at = 0; at < chunk.size(); at += kRecordSize, ++record) {
            if (remove(chunk.subspan(at).first<kRecordSize>()))
                removed.push_back(record);
        }
    }
    return removed;
}

// A deletion's outcome: the entries left, or the failure and what the file now holds.
template <typename Rewrite>
RewriteResult rewriteReporting(const std::filesystem::path& directory, const Rewrite& rewrite)
{
    try {
        // The rewrite runs inside this try, so whatever std::exception its steps or the caller's
        // predicates throw ends up in the result.
        return { rewrite(), std::nullopt };
    } catch (const ReplaceOutcomeUnknown& failure) {
        // The file may be the old or the new one, so the count is taken from disk again; it falls
        // back to 0 if that fails as well. This handler stands before the general one, which would
        // report the catalogue as unchanged.
        return { CountEntries(directory).value_or(0),
            UncertainCatalogueFailure(u"delete entries from", failure) };
    } catch (const std::exception& failure) {
        return { CountEntries(directory).value_or(0),
            CatalogueFailure(u"delete entries from", failure) };
    }
}

} // namespace

RewriteResult RewriteWithout(const std::filesystem::path& directory,
    const std::function<bool(const CatalogueEntry&)>& remove)
{
    return rewriteReporting(directory, [&] {
        const std::filesystem::path path = cataloguePath(directory);
        // A missing catalogue is created empty, so the deletion then finds 0 records and leaves 0
        // instead of failing.
        const FileDescriptor source = OpenFile(path, O_RDONLY | O_CREAT);
        const std::uint64_t records = SizeOf(source.get()) / kRecordSize;
        const auto removed
            = recordsPicked(source, [&](std::span<const std::uint8_t, kRecordSize> record) {
                  return remove(DecodeEntry(record));
              });
        return rewriteWithoutRecords(directory, path, source, records, removed);
    });
}

RewriteResult RewriteWithout(const std::filesystem::path& directory, const CatalogueIndex& index,
    const std::function<bool(std::size_t position)>& mayRemove,
    const std::function<bool(const CatalogueIndexFields&)>& remove)
{
    return rewriteReporting(directory, [&] {
        const std::filesystem::path path = cataloguePath(directory);
        const FileDescriptor source = OpenFile(path, O_RDONLY | O_CREAT);
        const std::uint64_t records = SizeOf(source.get()) / kRecordSize;
        std::vector<std::uint64_t> removed;
        // Index positions stand for record numbers only while both counts agree. Otherwise
        // mayRemove is not consulted and every record is put to remove.
        if (records == index.size()) {
            CatalogueRecord record;
            for (std::uint64_t position = 0; position < records; ++position) {
                if (!mayRemove(position))
                    continue;
                // The record buffer is reused, so after a short read it could still hold bytes of
                // an earlier record and lead to the wrong deletion. Throwing here stops before a
                // work file is made.
                if (ReadAt(source.get(), record, position * kRecordSize) != record.size())
                    throw std::system_error(
                        std::make_error_code(std::errc::io_error), "short read");
                if (remove(DecodeIndexFields(record)))
                    removed.push_back(position);
            }
        } else {
            removed = recordsPicked(source, [&](std::span<const std::uint8_t, kRecordSize> record) {
                return remove(DecodeIndexFields(record));
            });
        }
        return rewriteWithoutRecords(directory, path, source, records, removed);
    });
}

} // namespace vantrak
