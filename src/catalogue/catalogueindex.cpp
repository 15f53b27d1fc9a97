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

// The byte a readout shows for each byte of a field: a control character becomes a space.
const std::array<std::uint8_t, 256>& shownBytes()
{
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> shown {};
        for (std::size_t byte = 0; byte < shown.size(); ++byte) {
            const auto b = static_cast<std::uint8_t>(byte);
            shown[byte] = IsControlCharacter(Windows1252ToChar(b)) ? ' ' : b;
        }
        return shown;
    }();
    return table;
}

// Appends a text field as the index keeps it, in one pass: control characters as spaces,
// trailing spaces dropped. Returns its length.
std::uint16_t appendReadoutField(std::string& text, std::span<const std::uint8_t> bytes)
{
    const std::array<std::uint8_t, 256>& shown = shownBytes();
    std::size_t end = bytes.size();
    while (end > 0 && shown[bytes[end - 1]] == ' ')
        --end;
    const std::size_t at = text.size();
    text.resize(at + end);
    for (std::size_t i = 0; i < end; ++i)
        text[at + i] = static_cast<char>(shown[bytes[i]]);
    return static_cast<std::uint16_t>(end);
}

// Appends text given as characters, which a record holds one byte each.
std::uint16_t appendText(std::string& text, std::u16string_view characters)
{
    const std::string bytes = ToWindows1252(characters.substr(0, 0xFFFF));
    text += bytes;
    return static_cast<std::uint16_t>(bytes.size());
}

std::int32_t int32At(std::span<const std::uint8_t> record, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(record[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// The character of each byte, for decoding a whole text at the speed of a copy.
const std::array<char16_t, 256>& characters()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> decoded {};
        for (std::size_t byte = 0; byte < decoded.size(); ++byte)
            decoded[byte] = Windows1252ToChar(static_cast<std::uint8_t>(byte));
        return decoded;
    }();
    return table;
}

} // namespace

IndexText IndexText::trimmed() const
{
    const auto first = m_bytes.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return IndexText(m_bytes.substr(first, m_bytes.find_last_not_of(' ') - first + 1));
}

IndexText IndexText::withoutTrailingSpaces() const
{
    const auto last = m_bytes.find_last_not_of(' ');
    return last == std::string_view::npos ? IndexText() : IndexText(m_bytes.substr(0, last + 1));
}

std::u16string IndexText::toU16String() const
{
    std::u16string text;
    appendTo(text);
    return text;
}

void IndexText::appendTo(std::u16string& text) const
{
    const std::size_t at = text.size();
    text.resize(at + m_bytes.size());
    decodeTo(text.data() + at);
}

void IndexText::decodeTo(char16_t* out) const
{
    const std::array<char16_t, 256>& decoded = characters();
    for (std::size_t i = 0; i < m_bytes.size(); ++i)
        out[i] = decoded[static_cast<std::uint8_t>(m_bytes[i])];
}

bool operator==(const IndexText& text, std::u16string_view other)
{
    if (text.m_bytes.size() != other.size())
        return false;
    const std::array<char16_t, 256>& decoded = characters();
    for (std::size_t i = 0; i < other.size(); ++i) {
        if (decoded[static_cast<std::uint8_t>(text.m_bytes[i])] != other[i])
            return false;
    }
    return true;
}

void CatalogueIndex::add(
    std::u16string_view title, std::u16string_view artist, const DiscIdentity& discId)
{
    std::string& text = ownText();
    Texts texts { static_cast<std::uint32_t>(text.size()) };
    texts.titleLength = appendText(text, title);
    texts.artistLength = appendText(text, artist);
    m_texts.push_back(texts);
    m_discIds.push_back(discId);
    // At most half full, so probes stay short.
    if (m_discIds.size() * 2 > m_slots.size())
        rehash(std::max(kMinimumSlots, m_slots.size() * 2));
    else
        insert(static_cast<std::uint32_t>(m_discIds.size() - 1));
}

std::string& CatalogueIndex::ownText()
{
    if (!m_text)
        m_text = std::make_shared<std::string>();
    else if (m_text.use_count() > 1)
        m_text = std::make_shared<std::string>(*m_text);
    return *m_text;
}

IndexText CatalogueIndex::IndexTitles(std::size_t position) const
{
    const Texts& t = m_texts[position];
    return IndexText(std::string_view(*m_text).substr(t.start, t.titleLength));
}

IndexText CatalogueIndex::IndexArtists(std::size_t position) const
{
    const Texts& t = m_texts[position];
    return IndexText(std::string_view(*m_text).substr(t.start + t.titleLength, t.artistLength));
}

// A slot holds position + 1 in the bits that number the slots (a table is at most half full,
// so it fits) and, above them, bits of the identity's hash, so a probe seldom has to look at
// an identity it does not want. 0 is a free slot.
CatalogueIndex::SlotBits CatalogueIndex::slotBits() const
{
    const auto positionBits = static_cast<unsigned>(std::countr_zero(m_slots.size()));
    return { positionBits, static_cast<std::uint32_t>((std::uint64_t { 1 } << positionBits) - 1) };
}

std::uint32_t CatalogueIndex::SlotBits::tagOf(std::uint64_t hash) const
{
    const unsigned tagBits = 32 - positionBits;
    return tagBits == 0 ? 0 : static_cast<std::uint32_t>(hash >> (64 - tagBits)) << positionBits;
}

std::optional<std::size_t> CatalogueIndex::find(const DiscIdentity& discId) const
{
    if (m_slots.empty())
        return std::nullopt;
    const SlotBits bits = slotBits();
    const std::uint64_t hash = hashOf(discId);
    const std::uint32_t tag = bits.tagOf(hash);
    for (std::size_t slot = hash & bits.positions; m_slots[slot] != 0;
         slot = (slot + 1) & bits.positions) {
        const std::size_t position = (m_slots[slot] & bits.positions) - 1;
        if ((m_slots[slot] & ~bits.positions) == tag && m_discIds[position] == discId)
            return position;
    }
    return std::nullopt;
}

void CatalogueIndex::rehash(std::size_t slots)
{
    m_slots.assign(slots, 0);
    // In file order, so the earliest of equal identities keeps its place.
    for (std::uint32_t position = 0; position < m_discIds.size(); ++position)
        insert(position);
}

void CatalogueIndex::insert(std::uint32_t position)
{
    const DiscIdentity& id = m_discIds[position];
    const SlotBits bits = slotBits();
    const std::uint64_t hash = hashOf(id);
    const std::uint32_t tag = bits.tagOf(hash);
    std::size_t slot = hash & bits.positions;
    for (; m_slots[slot] != 0; slot = (slot + 1) & bits.positions) {
        if ((m_slots[slot] & ~bits.positions) == tag
            && m_discIds[(m_slots[slot] & bits.positions) - 1] == id)
            return;
    }
    m_slots[slot] = tag | (position + 1);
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
        std::string& text = index.ownText();
        text.reserve(entries * (kTitleWidth + kArtistWidth));
        index.m_texts.reserve(entries);
        index.m_discIds.reserve(entries);
        fileio::RecordReader reader(fd.get(), kRecordSize);
        for (auto chunk = reader.next(); !chunk.empty(); chunk = reader.next()) {
            for (std::size_t at = 0; at < chunk.size(); at += kRecordSize) {
                const auto record = chunk.subspan(at, kRecordSize);
                CatalogueIndex::Texts texts { static_cast<std::uint32_t>(text.size()) };
                texts.titleLength
                    = appendReadoutField(text, record.subspan(kTitleOffset, kTitleWidth));
                texts.artistLength
                    = appendReadoutField(text, record.subspan(kArtistOffset, kArtistWidth));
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
