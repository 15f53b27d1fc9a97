/*
 * Turns the editor's fields into catalogue entries and decides which stored entries they name.
 * StoredText gives the form a text has after a save, and EntryNames compares in that form: mayBe
 * tests the index bytes, then the call operator tests the decoded fields. NewEntry sets the names
 * and leaves the rest to FillEntry.
 */
#include "catalogue/editorentry.h"

#include "catalogue/printabletext.h"
#include "catalogue/windows1252.h"
#include "platform/trimmed.h"
#include "programming/tracklines.h"

#include <algorithm>

namespace vantrak {

std::u16string StoredText(std::u16string_view text, std::size_t width)
{
    std::string bytes = ToWindows1252(text);
    // Windows-1252 uses one byte per character, so this cuts whole characters: 45 in a field of 40
    // keep the first 40. Without the min, resize would pad a shorter text with zero bytes.
    bytes.resize(std::min(bytes.size(), width));
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // Trimmed after the cut, because the cut can leave a space at the end.
    return RightTrimmed(FromWindows1252(std::span(data, bytes.size())));
}

// The index forms are made from m_title and m_artist, so those two must stay declared before them.
EntryNames::EntryNames(std::u16string_view title, std::u16string_view artist)
    : m_title(StoredText(title, kTitleWidth))
    , m_artist(StoredText(artist, kArtistWidth))
    , m_indexTitle(ToWindows1252(RightTrimmed(PrintableText(m_title))))
    , m_indexArtist(ToWindows1252(RightTrimmed(PrintableText(m_artist))))
{
}

bool EntryNames::mayBe(const CatalogueIndex& index, std::size_t position) const
{
    // True only marks a candidate: names that differ in a control character can look alike in the
    // index.
    return index.IndexTitles(position).bytes() == m_indexTitle
        && index.IndexArtists(position).bytes() == m_indexArtist;
}

bool EntryNames::operator()(const CatalogueIndexFields& entry) const
{
    return RightTrimmed(entry.Title) == m_title && RightTrimmed(entry.Artist) == m_artist;
}

void FillEntry(CatalogueEntry& entry, const EditorFields& fields, const DiscIdentity& DiscId)
{
    SetTrackLines(entry, fields.AllTracks);
    SetProgramme(entry, fields.SelectedTracks);
    entry.RecordCompany = Trimmed(fields.RecordCompany);
    entry.Category = Trimmed(fields.Category);
    entry.DiscId = DiscId;
}

CatalogueEntry NewEntry(const EditorFields& fields, const DiscIdentity& DiscId)
{
    CatalogueEntry entry;
    entry.Title = RightTrimmed(fields.Title);
    entry.Artist = RightTrimmed(fields.Artist);
    FillEntry(entry, fields, DiscId);
    return entry;
}

SavedDisc SavedDiscOf(const CatalogueEntry& entry)
{
    return { StoredText(entry.Title, kTitleWidth), StoredText(entry.Artist, kArtistWidth),
        StoredText(entry.RecordCompany, kRecordCompanyWidth),
        StoredText(entry.Category, kCategoryWidth) };
}

} // namespace vantrak
