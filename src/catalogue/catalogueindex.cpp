#include "catalogue/catalogueindex.h"

#include "catalogue/catalogueentry.h"
#include "catalogue/cataloguefileio.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/printabletext.h"
#include "catalogue/windows1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <system_error>

namespace vantrak {

namespace {

constexpr std::size_t kMinimumSlots = 16;

std::uint64_t hashOf(const DiscIdentity& id)
{
    // Track lengths share most of their bits (minutes below 80, seconds below 60), so mix
    // them well rather than xor them.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (const std::int32_t value : id) {
        h ^= static_cast<std::uint32_t>(value);
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    return h;
}

std::uint32_t tagOf(std::uint64_t hash)
{
    return static_cast<std::uint32_t>(hash >> 32);
}

// Appends a text field as the index keeps it, decoded in one pass: control characters as
// spaces, trailing spaces dropped. Returns its length.
std::uint32_t appendReadoutField(std::u16string& text, std::span<const std::uint8_t> bytes)
{
    static const std::array<char16_t, 256> shown = [] {
        std::array<char16_t, 256> table {};
        for (std::size_t byte = 0; byte < table.size(); ++byte) {
            const char16_t c = Windows1252ToChar(static_cast<std::uint8_t>(byte));
            table[byte] = IsControlCharacter(c) ? u' ' : c;
        }
        return table;
    }();
    std::size_t end = bytes.size();
    while (end > 0 && shown[bytes[end - 1]] == u' ')
        --end;
    const std::size_t at = text.size();
    text.resize(at + end);
    for (std::size_t i = 0; i < end; ++i)
        text[at + i] = shown[bytes[i]];
    return static_cast<std::uint32_t>(end);
}

std::int32_t int32At(std::span<const std::uint8_t> record, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(record[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

} // namespace

void CatalogueIndex::add(
    std::u16string_view title, std::u16string_view artist, const DiscIdentity& discId)
{
    const auto start = static_cast<std::uint32_t>(m_text.size());
    m_text += title;
    m_text += artist;
    m_texts.push_back({ start, static_cast<std::uint32_t>(title.size()),
        static_cast<std::uint32_t>(artist.size()) });
    m_discIds.push_back(discId);
    // At most half full, so probes stay short.
    if (m_discIds.size() * 2 > m_slots.size())
        rehash(std::max(kMinimumSlots, m_slots.size() * 2));
    else
        insert(static_cast<std::uint32_t>(m_discIds.size() - 1));
}

std::u16string_view CatalogueIndex::IndexTitles(std::size_t position) const
{
    const Texts& t = m_texts[position];
    return std::u16string_view(m_text).substr(t.start, t.titleLength);
}

std::u16string_view CatalogueIndex::IndexArtists(std::size_t position) const
{
    const Texts& t = m_texts[position];
    return std::u16string_view(m_text).substr(t.start + t.titleLength, t.artistLength);
}

std::optional<std::size_t> CatalogueIndex::find(const DiscIdentity& discId) const
{
    if (m_slots.empty())
        return std::nullopt;
    const std::uint64_t hash = hashOf(discId);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask; m_slots[slot].position != 0; slot = (slot + 1) & mask) {
        const std::size_t position = m_slots[slot].position - 1;
        if (m_slots[slot].tag == tagOf(hash) && m_discIds[position] == discId)
            return position;
    }
    return std::nullopt;
}

void CatalogueIndex::rehash(std::size_t slots)
{
    m_slots.assign(slots, Slot {});
    // In file order, so the earliest of equal identities keeps its place.
    for (std::uint32_t position = 0; position < m_discIds.size(); ++position)
        insert(position);
}

void CatalogueIndex::insert(std::uint32_t position)
{
    const DiscIdentity& id = m_discIds[position];
    const std::uint64_t hash = hashOf(id);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = hash & mask;
    for (; m_slots[slot].position != 0; slot = (slot + 1) & mask) {
        if (m_slots[slot].tag == tagOf(hash) && m_discIds[m_slots[slot].position - 1] == id)
            return;
    }
    m_slots[slot] = { position + 1, tagOf(hash) };
}

CatalogueIndex LoadCatalogueIndex(const std::filesystem::path& directory)
{
    CatalogueIndex index;
    try {
        const fileio::FileDescriptor fd
            = fileio::OpenOrCreateForReading(fileio::FindFile(directory, kCatalogueFileName));
        if (!fd)
            return {};
        const std::size_t entries = fileio::SizeOf(fd.get()) / kRecordSize;
        index.m_text.reserve(entries * (kTitleWidth + kArtistWidth));
        index.m_texts.reserve(entries);
        index.m_discIds.reserve(entries);
        fileio::RecordReader reader(fd.get(), kRecordSize);
        for (auto chunk = reader.next(); !chunk.empty(); chunk = reader.next()) {
            for (std::size_t at = 0; at < chunk.size(); at += kRecordSize) {
                const auto record = chunk.subspan(at, kRecordSize);
                CatalogueIndex::Texts texts { static_cast<std::uint32_t>(index.m_text.size()) };
                texts.titleLength
                    = appendReadoutField(index.m_text, record.subspan(kTitleOffset, kTitleWidth));
                texts.artistLength
                    = appendReadoutField(index.m_text, record.subspan(kArtistOffset, kArtistWidth));
                index.m_texts.push_back(texts);
                index.m_discIds.push_back({ int32At(record, kDiscIdOffset),
                    int32At(record, kDiscIdOffset + 4), int32At(record, kDiscIdOffset + 8) });
            }
        }
    } catch (const std::system_error&) {
        // The index is whole or empty, never a part of the catalogue.
        return {};
    }
    // The hash table is built once the file has streamed through the cache, not meanwhile.
    if (!index.empty())
        index.rehash(std::max(kMinimumSlots, std::bit_ceil(index.size() * 2)));
    return index;
}

} // namespace vantrak
