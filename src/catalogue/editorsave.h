#pragma once

#include "catalogue/catalogueindex.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/editorentry.h"

#include <optional>

namespace vantrak {

struct EditorSave {
    CatalogueEntry entry; // as written
    std::optional<CatalogueError> error;
};

// The editor's OK on the catalogue: the entry of the fields' title and artist is updated with
// them and DiscId, or a new entry is appended. The search and the count decide where the
// record goes, so either failing fails the save before anything is written. The index in
// memory guides the search to the records that may be the entry.
[[nodiscard]] EditorSave SaveEditorEntry(const std::filesystem::path& directory,
    const CatalogueIndex& index, const EditorFields& saving, const DiscIdentity& DiscId);

} // namespace vantrak
