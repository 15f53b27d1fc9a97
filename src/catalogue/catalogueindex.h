#pragma once

#include "platform/cdwrapper.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak {

// A title or artist as the index keeps it: the record's Windows-1252 bytes, one a character,
// with control characters already made spaces. Decoded as it is read, so the index holds half
// the bytes a copy in UTF-16 would; it views the index's text and lasts as long as the index.
class IndexText final {
public:
    IndexText() = default;
    explicit IndexText(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    std::size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }
    std::string_view bytes() const { return m_bytes; }
    // Without leading and trailing spaces.
    IndexText trimmed() const;
    IndexText withoutTrailingSpaces() const;
    std::u16string toU16String() const;
    void appendTo(std::u16string& text) const;
    // Writes the size() characters to out.
    void decodeTo(char16_t* out) const;

    friend bool operator==(const IndexText& text, std::u16string_view other);
    friend bool operator==(const IndexText& a, const IndexText& b)
    {
        return a.m_bytes == b.m_bytes;
    }

private:
    std::string_view m_bytes;
};

// What disc recognition needs of the catalogue, in memory: position i describes record i + 1.
// A lookup is a hash probe, so an unknown disc costs no file access however large the
// catalogue; of equal identities the earliest record wins. Never edited, only rebuilt.
//
// Titles and artists are kept as a readout shows them (printable, trailing spaces removed),
// all in one block of text: loading the index then costs little more than reading the file.
class CatalogueIndex final {
public:
    // A character Windows-1252 cannot hold is kept as "?", as the record would store it.
    void add(std::u16string_view title, std::u16string_view artist, const DiscIdentity& discId);

    bool empty() const { return m_discIds.empty(); }
    std::size_t size() const { return m_discIds.size(); }

    IndexText IndexTitles(std::size_t position) const;
    IndexText IndexArtists(std::size_t position) const;
    const DiscIdentity& IndexDiscIds(std::size_t position) const { return m_discIds[position]; }

    // The first position whose three identity values equal discId's.
    std::optional<std::size_t> find(const DiscIdentity& discId) const;

    // The block all the texts view. It is not changed once the index is loaded, so a list
    // made from the index can share it and outlive the index.
    std::shared_ptr<const std::string> text() const { return m_text; }

private:
    friend CatalogueIndex LoadCatalogueIndex(const std::filesystem::path& directory);

    // A field is at most 40 bytes, so its length fits a byte.
    struct Texts {
        std::uint32_t start = 0;
        std::uint8_t titleLength = 0;
        std::uint8_t artistLength = 0;
    };

    struct SlotBits {
        unsigned positionBits;
        std::uint32_t positions; // the mask of a slot's position bits and of a slot number
        std::uint32_t tagOf(std::uint64_t hash) const;
    };
    SlotBits slotBits() const;
    // The text to add to, shared with nobody.
    std::string& ownText();
    void rehash(std::size_t slots);
    // Files position under its identity unless an earlier position holds that identity.
    void insert(std::uint32_t position);

    std::shared_ptr<std::string> m_text;
    std::vector<Texts> m_texts;
    std::vector<DiscIdentity> m_discIds;
    // Open addressing: the first entry with an identity, under its hash.
    std::vector<std::uint32_t> m_slots;
};

// Reads the catalogue in directory once, front to back. A catalogue that cannot be read gives
// an empty index.
CatalogueIndex LoadCatalogueIndex(const std::filesystem::path& directory);

} // namespace vantrak
