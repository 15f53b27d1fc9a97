#pragma once

#include "catalogue/catalogueentry.h"
#include "catalogue/catalogueindex.h"
#include "catalogue/cataloguefiles.h"
#include "platform/expected.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace vantrak {

struct FoundEntry {
    int record = 0; // counted from 1
    CatalogueEntry entry;
};

// The first record, in file order, whose title, artist and identity `matches` accepts. The
// catalogue is read once, front to back, and only the match is decoded whole; nothing when
// no record matches. A catalogue that cannot be read is an error, never "not found".
using EntrySearch = Expected<std::optional<FoundEntry>, CatalogueError>;
EntrySearch FirstEntryWhere(const std::filesystem::path& directory,
    const std::function<bool(const CatalogueIndexFields&)>& matches);

// The same search with the catalogue's index as a guide: only the records at positions
// `mayMatch` accepts are read. `mayMatch` sees the index, so it must accept every record whose
// fields `matches` accepts. A catalogue that no longer holds the index's number of records is
// searched front to back instead. A catalogue that cannot be read is an error.
EntrySearch FirstEntryWhere(const std::filesystem::path& directory, const CatalogueIndex& index, const std::function<bool(std::size_t position)>& mayMatch,
    const std::function<bool(const CatalogueIndexFields&)>& matches);

} // namespace vantrak
