#pragma once

#include "catalogue/catalogueentry.h"
#include "catalogue/catalogueindex.h"
#include "programming/tracklist.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak {

// Stand-ins for DiscTitle / DiscArtist when the disc has no entry.
constexpr std::u16string_view kNotCataloguedTitle = u"Not Catalogued Yet!";
constexpr std::u16string_view kArtistUnknown = u"Artist Unknown";
constexpr std::u16string_view kNothingCataloguedTitle = u"No CD's Are Catalogued";

// The title line of a recognised disc, &HBBGGRR: yellow.
constexpr std::uint32_t kIdentifiedTitleColor = 0x00FFFF;

// True when DiscTitle, trimmed, is one of the two stand-in titles.
bool IsStandInTitle(std::u16string_view DiscTitle);

// An entry as the main window takes it over.
struct LoadedProgramme {
    // The saved programme in play order: the stored line of each programme track, all 52
    // characters; an empty line for a track outside 1..30; " " for a position no entry fills.
    TrackLines Selected;
    std::u16string DiscTitle;
    std::u16string DiscArtist;
    std::u16string DiscRecordCompany;
    std::u16string DiscCategory;
};

LoadedProgramme LoadProgramme(const CatalogueEntry& CurrentEntry);

enum class Identification {
    NothingCatalogued, // the catalogue has no entries
    NotCatalogued, // no entry has this identity
    Catalogued,
};

// What the main window takes over after an identification.
struct IdentifyResult {
    Identification outcome = Identification::NothingCatalogued;
    std::u16string DiscTitle;
    std::u16string DiscArtist;
    std::u16string DiscRecordCompany;
    std::u16string DiscCategory;

    // Texts for the title line (shown in kIdentifiedTitleColor) and the artist line; lines
    // without a text are left as they are.
    std::optional<std::u16string> TitleName;
    std::optional<std::u16string> ArtistName;
    // The title was shown: the caller clears ShowOnIdentify and ClearProgrammeOnChange.
    bool shown = false;

    // Catalogued only: the record number, the record (CurrentEntry) and the programme that
    // replaces Selected.
    int record = 0;
    std::optional<CatalogueEntry> CurrentEntry;
    std::optional<TrackLines> Selected;
};

// Looks the disc up in the index; only a match reads the catalogue, and only its one record.
IdentifyResult IdentifyDisc(const CatalogueIndex& index, const DiscIdentity& CurrentDiscId,
    const std::filesystem::path& directory, bool ShowOnIdentify);

} // namespace vantrak
