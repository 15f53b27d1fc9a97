#pragma once

#include "catalogue/catalogueentry.h"
#include "catalogue/catalogueindex.h"
#include "programming/tracklist.h"

#include <string>
#include <string_view>

namespace vantrak {

// What the catalogue editor saves, as its controls hold it.
struct EditorFields {
    std::u16string Title; // the edit text of the title box
    std::u16string Artist;
    std::u16string RecordCompany;
    std::u16string Category; // the text of the selected category
    TrackLines AllTracks;
    TrackLines SelectedTracks;
};

// Text as a field of `width` stores it and reads it back, trailing spaces removed: cut to the
// field, with "?" for a character the code page cannot hold. Comparing stored forms finds the
// entry a save wrote even when the text was too long for its field.
std::u16string StoredText(std::u16string_view text, std::size_t width);

// The entries the editor's title and artist name: those whose title and artist, trailing
// spaces removed, equal theirs as stored. Save and Delete find their entries by it.
class EntryNames final {
public:
    EntryNames(std::u16string_view title, std::u16string_view artist);
    bool operator()(const CatalogueIndexFields& entry) const;
    // Whether the entry at position of index may be one of them: every entry that is has
    // these names in the index, where control characters show as spaces.
    bool mayBe(const CatalogueIndex& index, std::size_t position) const;

private:
    std::u16string m_title;
    std::u16string m_artist;
    // As the index keeps them: Windows-1252 bytes, compared as they are.
    std::string m_indexTitle;
    std::string m_indexArtist;
};

// Saving over an entry: its track lines and programme from the two lists, the record company
// and the category trimmed, and the identity just read. The title and artist stay.
void FillEntry(CatalogueEntry& entry, const EditorFields& fields, const DiscIdentity& DiscId);
// A new entry: the title and artist without trailing spaces, the rest as FillEntry.
CatalogueEntry NewEntry(const EditorFields& fields, const DiscIdentity& DiscId);

// The main window's disc state after a save, from the entry as stored.
struct SavedDisc {
    std::u16string DiscTitle;
    std::u16string DiscArtist;
    std::u16string DiscRecordCompany;
    std::u16string DiscCategory;
};
SavedDisc SavedDiscOf(const CatalogueEntry& entry);

} // namespace vantrak
