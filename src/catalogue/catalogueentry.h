#pragma once

#include "platform/cdwrapper.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vantrak {

// One disc of the catalogue, 1817 bytes on disk: fixed-width Windows-1252 text fields padded
// with spaces, little-endian int16 and int32 values, no padding between fields.
constexpr std::size_t kRecordSize = 1817;
constexpr std::size_t kTitleWidth = 40;
constexpr std::size_t kArtistWidth = 40;
constexpr std::size_t kRecordCompanyWidth = 30;
constexpr std::size_t kCategoryWidth = 15;
constexpr std::size_t kStoredTrackLines = 30;
constexpr std::size_t kStoredLineWidth = 52;
constexpr std::size_t kProgrammeLength = 30;

constexpr std::size_t kTitleOffset = 0;
constexpr std::size_t kArtistOffset = 40;
constexpr std::size_t kRecordCompanyOffset = 80;
constexpr std::size_t kCategoryOffset = 110;
constexpr std::size_t kTrackLinesOffset = 125;
constexpr std::size_t kProgrammeTracksOffset = 1685;
constexpr std::size_t kProgrammePositionsOffset = 1745;
constexpr std::size_t kDiscIdOffset = 1805;

// The version-1 record: title, artist, a programme we never read, the identity.
constexpr std::size_t kRecordSizeV1 = 302;
constexpr std::size_t kDiscIdOffsetV1 = 290;

// Text fields hold what the field holds: a decoded record gives full-width, space-padded
// text; a field set by the program may be any length and is padded or cut when encoded.
struct CatalogueEntry {
    std::u16string Title;
    std::u16string Artist;
    std::u16string RecordCompany;
    std::u16string Category;
    std::array<std::u16string, kStoredTrackLines> TrackLines;
    std::array<std::int16_t, kProgrammeLength> ProgrammeTracks {};
    std::array<std::int16_t, kProgrammeLength> ProgrammePositions {};
    DiscIdentity DiscId {};

    friend bool operator==(const CatalogueEntry&, const CatalogueEntry&) = default;
};

struct CatalogueEntryV1 {
    std::u16string Title;
    std::u16string Artist;
    DiscIdentity DiscId {};
};

using CatalogueRecord = std::array<std::uint8_t, kRecordSize>;

CatalogueRecord EncodeEntry(const CatalogueEntry& entry);
CatalogueEntry DecodeEntry(std::span<const std::uint8_t, kRecordSize> record);
CatalogueEntryV1 DecodeEntryV1(std::span<const std::uint8_t, kRecordSizeV1> record);

// Only what an index needs of a record.
struct CatalogueIndexFields {
    std::u16string Title;
    std::u16string Artist;
    DiscIdentity DiscId {};
};
CatalogueIndexFields DecodeIndexFields(std::span<const std::uint8_t, kRecordSize> record);

// A version-1 entry in the current layout: its title, artist and identity, every other text
// blank and no programme.
CatalogueEntry ConvertedEntry(const CatalogueEntryV1& old);

// Programme lines in play order: the track number of line m (its first two characters) and
// position m - 1 for the first 30 lines; the rest of the 60 values are 0.
void SetProgramme(CatalogueEntry& entry, std::span<const std::u16string> lines);
// Track lines in track order: line n, or blank when missing or empty; lines past 30 are lost.
void SetTrackLines(CatalogueEntry& entry, std::span<const std::u16string> lines);

} // namespace vantrak
