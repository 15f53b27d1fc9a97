#pragma once

#include "catalogue/catalogueentry.h"
#include "platform/expected.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrak {

class CatalogueIndex;

// The catalogue and its companions live in one directory (the program's working directory)
// and are found there without regard to letter case: "cdsave.cdp" is the catalogue too.
// Every operation opens the file, does its work and closes it again.
constexpr std::string_view kCatalogueFileName = "CDSAVE.CDP";
constexpr std::string_view kVersion1BackupFileName = "CDSAVE.CDH";
constexpr std::string_view kConversionWorkFileName = "~CDTEMP.TMP";
constexpr std::string_view kDeletionWorkFileName = "~CDP~.TMP";

constexpr std::u16string_view kConversionMessage
    = u"Your catalog from Version 1.0 has been converted to the 2.0 format, BUT, your selected "
      u"tracks were not brought over.  You will have to rebuild these yourself.";

// A write that did not happen, or a read that failed. The message says what failed and that
// nothing was changed, ready for a message box; the catalogue on disk is as it was and no
// work file is left. When the failure came so late that the catalogue may hold the new bytes
// or the old, mayHaveChanged is set and the message says so: what the program shows of the
// catalogue must then be read from the file again.
struct CatalogueError {
    std::u16string message;
    bool mayHaveChanged = false;
};

// Whole records in the catalogue; a trailing partial record does not count. Creates an empty
// catalogue when there is none; 0 when there is none and none can be made. A catalogue that
// is there but cannot be looked at is an error, never "no entries".
using EntryCount = Expected<int, CatalogueError>;
EntryCount CountEntries(const std::filesystem::path& directory);

// Record n, counted from 1; nothing when the catalogue holds no whole record n.
std::optional<CatalogueEntry> ReadEntry(const std::filesystem::path& directory, int n);

// Writes record n in place, or appends it when n is CountEntries + 1, and flushes it to disk.
// Any other n is refused.
[[nodiscard]] std::optional<CatalogueError> WriteEntry(
    const std::filesystem::path& directory, int n, const CatalogueEntry& entry);

struct RewriteResult {
    int remaining = 0;
    std::optional<CatalogueError> error;
};

// Rewrites the catalogue without the entries `remove` picks, keeping the order of the rest.
// The new file replaces the old in one step, so a crash leaves one or the other whole.
[[nodiscard]] RewriteResult RewriteWithout(const std::filesystem::path& directory,
    const std::function<bool(const CatalogueEntry&)>& remove);

// The same for entries picked by their title, artist and identity, with the catalogue's index
// as a guide: only the records at positions `mayRemove` accepts are read and put to `remove`;
// every other byte is copied as it is. `mayRemove` sees the index, so it must accept every
// record whose fields `remove` accepts. A catalogue that no longer holds the index's number
// of records is searched record by record instead.
RewriteResult RewriteWithout(const std::filesystem::path& directory, const CatalogueIndex& index,
    const std::function<bool(std::size_t position)>& mayRemove,
    const std::function<bool(const CatalogueIndexFields&)>& remove);

struct ConversionResult {
    // The caller then shows kConversionMessage.
    bool converted = false;
    std::optional<CatalogueError> error;
};

// The start-up check: a catalogue whose length is not a whole number of records is a
// version-1 catalogue. Its bytes are saved as "CDSAVE.CDH", then its whole version-1 records
// become current records with their title, artist and identity. Once the catalogue is known
// good, work files a crash left behind are removed.
[[nodiscard]] ConversionResult ConvertVersion1Catalogue(const std::filesystem::path& directory);

} // namespace vantrak
