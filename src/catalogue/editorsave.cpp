/*
 * Saves the editor's fields over the first entry they name, or as a new record after the last one.
 */
#include "catalogue/editorsave.h"

#include "catalogue/entrysearch.h"

namespace vantrak {

EditorSave SaveEditorEntry(const std::filesystem::path& directory, const CatalogueIndex& index,
    const EditorFields& saving, const DiscIdentity& DiscId)
{
    const EntryNames named(saving.Title, saving.Artist);
    const EntrySearch found = FirstEntryWhere(
        directory, index, [&](std::size_t at) { return named.mayBe(index, at); }, named);
    if (!found)
        return { {}, found.error() };
    EditorSave result;
    int record = 0;
    if (*found) {
        // Starting from the stored entry keeps its title, its artist and whatever else FillEntry
        // does not set.
        result.entry = (*found)->entry;
        FillEntry(result.entry, saving, DiscId);
        record = (*found)->record;
    } else {
        const EntryCount count = CountEntries(directory);
        if (!count)
            return { {}, count.error() };
        result.entry = NewEntry(saving, DiscId);
        // Records count from 1: after 12 entries the new one is record 13.
        record = *count + 1;
    }
    // The entry is returned even when the write fails, so error has to be checked before it is
    // used.
    result.error = WriteEntry(directory, record, result.entry);
    return result;
}

} // namespace vantrak
