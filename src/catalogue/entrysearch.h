#pragma once

#include "catalogue/catalogueentry.h"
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

} // namespace vantrak
