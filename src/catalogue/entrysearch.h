#pragma once

#include "catalogue/catalogueentry.h"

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
// no record matches or the catalogue cannot be read.
std::optional<FoundEntry> FirstEntryWhere(const std::filesystem::path& directory,
    const std::function<bool(const CatalogueIndexFields&)>& matches);

} // namespace vantrak
