#include "catalogue/editorsave.h"

#include "catalogue/entrysearch.h"

namespace vantrak {

EditorSave SaveEditorEntry(
    const std::filesystem::path& directory, const EditorFields& saving, const DiscIdentity& DiscId)
{
    const EntrySearch found = FirstEntryWhere(directory, EntryNames(saving.Title, saving.Artist));
    if (!found)
        return { {}, found.error() };
    EditorSave result;
    int record = 0;
    if (*found) {
        result.entry = (*found)->entry;
        FillEntry(result.entry, saving, DiscId);
        record = (*found)->record;
    } else {
        const EntryCount count = CountEntries(directory);
        if (!count)
            return { {}, count.error() };
        result.entry = NewEntry(saving, DiscId);
        record = *count + 1;
    }
    result.error = WriteEntry(directory, record, result.entry);
    return result;
}

} // namespace vantrak
