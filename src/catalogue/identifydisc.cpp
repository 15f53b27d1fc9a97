#include "catalogue/identifydisc.h"

#include "catalogue/cataloguefiles.h"
#include "catalogue/printabletext.h"
#include "platform/trimmed.h"
#include "programming/tracklines.h"

namespace vantrak {

namespace {

// A record that went missing since the index was read (the file was changed elsewhere):
// the disc still shows what the index knows of it.
CatalogueEntry entryFromIndex(const CatalogueIndex& index, std::size_t position)
{
    CatalogueEntry entry;
    entry.Title = index.IndexTitles(position).toU16String();
    entry.Artist = index.IndexArtists(position).toU16String();
    entry.DiscId = index.IndexDiscIds(position);
    return entry;
}

// Control characters become blanks before the trim, so a field padded with them loses that tail
// too.
std::u16string readoutText(std::u16string_view field)
{
    return RightTrimmed(PrintableText(field));
}

} // namespace

bool IsStandInTitle(std::u16string_view DiscTitle)
{
    const std::u16string title = Trimmed(DiscTitle);
    return title == kNotCataloguedTitle || title == kNothingCataloguedTitle;
}

LoadedProgramme LoadProgramme(const CatalogueEntry& CurrentEntry)
{
    LoadedProgramme loaded;
    std::size_t entries = 0;
    // Tracks 5, 0, 3 with positions 1, 0, 0 count as two entries, and Selected ends up as the line
    // of track 3 followed by the line of track 5.
    for (const std::int16_t track : CurrentEntry.ProgrammeTracks)
        entries += track != 0 ? 1 : 0;
    loaded.Selected.assign(entries, u" ");
    for (std::size_t k = 0; k < kProgrammeLength; ++k) {
        const int track = CurrentEntry.ProgrammeTracks[k];
        const int position = CurrentEntry.ProgrammePositions[k];
        // Positions count from 0 and must lie below the number of entries; an entry outside that
        // range is skipped, which leaves a slot at " ". When two entries share a position, the
        // later one wins.
        if (track == 0 || position < 0 || static_cast<std::size_t>(position) >= entries)
            continue;
        // Guards the TrackLines access below: track 1 reads element 0, while track 31 gives an
        // empty line.
        const bool stored = track >= 1 && track <= static_cast<int>(kStoredTrackLines);
        loaded.Selected[position]
            = stored ? PrintableText(CurrentEntry.TrackLines[track - 1]) : std::u16string();
    }
    loaded.DiscTitle = readoutText(CurrentEntry.Title);
    loaded.DiscArtist = readoutText(CurrentEntry.Artist);
    loaded.DiscRecordCompany = readoutText(CurrentEntry.RecordCompany);
    loaded.DiscCategory = readoutText(CurrentEntry.Category);
    return loaded;
}

IdentifyResult IdentifyDisc(const CatalogueIndex& index, const DiscIdentity& CurrentDiscId,
    const std::filesystem::path& directory, bool ShowOnIdentify)
{
    IdentifyResult result;
    if (index.empty()) {
        result.outcome = Identification::NothingCatalogued;
        result.DiscTitle = kNothingCataloguedTitle;
        // Blanks the artist line; TitleName stays unset, so the title line keeps its text.
        result.ArtistName = u" ";
        return result;
    }
    const std::optional<std::size_t> position = index.find(CurrentDiscId);
    if (!position) {
        result.outcome = Identification::NotCatalogued;
        result.DiscTitle = kNotCataloguedTitle;
        result.DiscArtist = kArtistUnknown;
        return result;
    }

    result.outcome = Identification::Catalogued;
    // Index positions count from 0 and records from 1, so position 0 is record 1.
    result.record = static_cast<int>(*position) + 1;
    if (ShowOnIdentify) {
        result.TitleName = index.IndexTitles(*position).toU16String();
        result.ArtistName = u"by " + index.IndexArtists(*position).toU16String();
        result.shown = true;
    }
    std::optional<CatalogueEntry> entry = ReadEntry(directory, result.record);
    if (!entry)
        entry = entryFromIndex(index, *position);
    LoadedProgramme loaded = LoadProgramme(*entry);
    result.DiscTitle = std::move(loaded.DiscTitle);
    result.DiscArtist = std::move(loaded.DiscArtist);
    result.DiscRecordCompany = std::move(loaded.DiscRecordCompany);
    result.DiscCategory = std::move(loaded.DiscCategory);
    result.Selected = std::move(loaded.Selected);
    result.CurrentEntry = std::move(entry);
    return result;
}

} // namespace vantrak
