/*
 * Translates catalogue entries to and from their fixed-layout byte records, and fills an entry's
 * programme and track lines from text lines. The put and get helpers mirror each other field by
 * field, so a change to one side, or to an offset, needs the same change on the other. Nothing
 * here touches a file; the conversion of an old catalogue chains DecodeEntryV1, ConvertedEntry and
 * EncodeEntry for each record.
 */
#include "catalogue/catalogueentry.h"

#include "catalogue/windows1252.h"
#include "programming/tracklines.h"

#include <algorithm>

namespace vantrak {

// Stops the build when a width or count changes without the offsets after it: 125 + 30 * 52 =
// 1685, then 60 bytes of tracks to 1745, 60 of positions to 1805, and 12 of identity to 1817.
static_assert(kStoredLineWidth == static_cast<std::size_t>(kTrackLineWidth));
static_assert(kTrackLinesOffset + kStoredTrackLines * kStoredLineWidth == kProgrammeTracksOffset);
static_assert(kProgrammeTracksOffset + 2 * kProgrammeLength == kProgrammePositionsOffset);
static_assert(kProgrammePositionsOffset + 2 * kProgrammeLength == kDiscIdOffset);
static_assert(kDiscIdOffset + 3 * 4 == kRecordSize);
static_assert(kDiscIdOffsetV1 + 3 * 4 == kRecordSizeV1);

namespace {

using Bytes = std::span<const std::uint8_t>;

// Writes exactly width bytes, whatever the text's length, so old bytes never show through. The cut
// is measured after conversion, in bytes: a 4-byte title in the 40-byte field is followed by 36
// spaces.
void putText(
    CatalogueRecord& record, std::size_t offset, std::size_t width, std::u16string_view text)
{
    const std::string bytes = ToWindows1252(text);
    const std::size_t kept = std::min(width, bytes.size());
    std::copy_n(bytes.begin(), kept, record.begin() + offset);
    std::fill_n(record.begin() + offset + kept, width - kept, std::uint8_t { ' ' });
}

void putInt16(CatalogueRecord& record, std::size_t offset, std::int16_t value)
{
    // Going through the unsigned type keeps the bit pattern of negatives: -2 is 0xFFFE, stored as
    // FE FF.
    const auto bits = static_cast<std::uint16_t>(value);
    record[offset] = static_cast<std::uint8_t>(bits & 0xFF);
    record[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

void putInt32(CatalogueRecord& record, std::size_t offset, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        record[offset + i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF);
}

// Keeps the padding: an empty text that was encoded comes back as width spaces, so callers
// comparing titles must trim them.
std::u16string getText(Bytes record, std::size_t offset, std::size_t width)
{
    return FromWindows1252(record.subspan(offset, width));
}

std::int16_t getInt16(Bytes record, std::size_t offset)
{
    const auto bits = static_cast<std::uint16_t>(record[offset] | (record[offset + 1] << 8));
    return static_cast<std::int16_t>(bits);
}

std::int32_t getInt32(Bytes record, std::size_t offset)
{
    std::uint32_t bits = 0;
    // Each byte is widened to 32 unsigned bits before the shift; promoted to plain int, a high
    // byte of 0x80 or more would run into the sign bit at shift 24.
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(record[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

DiscIdentity getIdentity(Bytes record, std::size_t offset)
{
    return { getInt32(record, offset), getInt32(record, offset + 4), getInt32(record, offset + 8) };
}

} // namespace

CatalogueRecord EncodeEntry(const CatalogueEntry& entry)
{
    CatalogueRecord record {};
    putText(record, kTitleOffset, kTitleWidth, entry.Title);
    putText(record, kArtistOffset, kArtistWidth, entry.Artist);
    putText(record, kRecordCompanyOffset, kRecordCompanyWidth, entry.RecordCompany);
    putText(record, kCategoryOffset, kCategoryWidth, entry.Category);
    for (std::size_t n = 0; n < kStoredTrackLines; ++n)
        putText(record, kTrackLinesOffset + n * kStoredLineWidth, kStoredLineWidth,
            entry.TrackLines[n]);
    // Two parallel arrays of 2-byte values: slot k = 1 has its track at 1687 and its position at
    // 1747.
    for (std::size_t k = 0; k < kProgrammeLength; ++k) {
        putInt16(record, kProgrammeTracksOffset + 2 * k, entry.ProgrammeTracks[k]);
        putInt16(record, kProgrammePositionsOffset + 2 * k, entry.ProgrammePositions[k]);
    }
    for (std::size_t j = 0; j < entry.DiscId.size(); ++j)
        putInt32(record, kDiscIdOffset + 4 * j, entry.DiscId[j]);
    return record;
}

// Any bytes decode, with no range check: a programme track can come out negative or beyond the
// disc, so whoever uses it must check it.
CatalogueEntry DecodeEntry(std::span<const std::uint8_t, kRecordSize> record)
{
    CatalogueEntry entry;
    entry.Title = getText(record, kTitleOffset, kTitleWidth);
    entry.Artist = getText(record, kArtistOffset, kArtistWidth);
    entry.RecordCompany = getText(record, kRecordCompanyOffset, kRecordCompanyWidth);
    entry.Category = getText(record, kCategoryOffset, kCategoryWidth);
    for (std::size_t n = 0; n < kStoredTrackLines; ++n)
        entry.TrackLines[n]
            = getText(record, kTrackLinesOffset + n * kStoredLineWidth, kStoredLineWidth);
    for (std::size_t k = 0; k < kProgrammeLength; ++k) {
        entry.ProgrammeTracks[k] = getInt16(record, kProgrammeTracksOffset + 2 * k);
        entry.ProgrammePositions[k] = getInt16(record, kProgrammePositionsOffset + 2 * k);
    }
    entry.DiscId = getIdentity(record, kDiscIdOffset);
    return entry;
}

// Title and artist lie where the current layout has them; only the identity is elsewhere, at 290.
// The bytes from 80 up to it are skipped.
CatalogueEntryV1 DecodeEntryV1(std::span<const std::uint8_t, kRecordSizeV1> record)
{
    return { getText(record, kTitleOffset, kTitleWidth),
        getText(record, kArtistOffset, kArtistWidth), getIdentity(record, kDiscIdOffsetV1) };
}

// Must read these fields from the same offsets as DecodeEntry, or the index and the full entry
// would disagree about a disc.
CatalogueIndexFields DecodeIndexFields(std::span<const std::uint8_t, kRecordSize> record)
{
    return { getText(record, kTitleOffset, kTitleWidth),
        getText(record, kArtistOffset, kArtistWidth), getIdentity(record, kDiscIdOffset) };
}

CatalogueEntry ConvertedEntry(const CatalogueEntryV1& old)
{
    // The fields not copied stay empty strings and zeros; the strings turn into spaces only in
    // EncodeEntry, so this entry does not compare equal to its own decoded record.
    CatalogueEntry entry;
    entry.Title = old.Title;
    entry.Artist = old.Artist;
    entry.DiscId = old.DiscId;
    return entry;
}

void SetProgramme(CatalogueEntry& entry, std::span<const std::u16string> lines)
{
    // Cleared first, so a shorter programme leaves nothing of a longer one behind. Lines for
    // tracks 5 and 2 give tracks 5, 2, 0... and positions 0, 1, 0...; the first line's position
    // equals that of an unused slot.
    entry.ProgrammeTracks.fill(0);
    entry.ProgrammePositions.fill(0);
    const std::size_t stored = std::min(lines.size(), kProgrammeLength);
    for (std::size_t m = 0; m < stored; ++m) {
        entry.ProgrammeTracks[m] = static_cast<std::int16_t>(TrackNumberOf(lines[m]));
        entry.ProgrammePositions[m] = static_cast<std::int16_t>(m);
    }
}

void SetTrackLines(CatalogueEntry& entry, std::span<const std::u16string> lines)
{
    // Runs over all stored slots rather than the given lines, so slots past the last line are
    // emptied too.
    for (std::size_t n = 0; n < kStoredTrackLines; ++n)
        entry.TrackLines[n] = n < lines.size() ? lines[n] : std::u16string();
}

} // namespace vantrak
