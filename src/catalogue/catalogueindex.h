#pragma once

#include "platform/cdwrapper.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak {

// What disc recognition needs of the catalogue, in memory: position i describes record i + 1.
// A lookup is a hash probe, so an unknown disc costs no file access however large the
// catalogue; of equal identities the earliest record wins. Never edited, only rebuilt.
//
// Titles and artists are kept as a readout shows them (printable, trailing spaces removed),
// all in one block of text: loading the index then costs little more than reading the file.
// The views it hands out last as long as the index.
class CatalogueIndex final {
public:
    void add(std::u16string_view title, std::u16string_view artist, const DiscIdentity& discId);

    bool empty() const { return m_discIds.empty(); }
    std::size_t size() const { return m_discIds.size(); }

    std::u16string_view IndexTitles(std::size_t position) const;
    std::u16string_view IndexArtists(std::size_t position) const;
    const DiscIdentity& IndexDiscIds(std::size_t position) const { return m_discIds[position]; }

    // The first position whose three identity values equal discId's.
    std::optional<std::size_t> find(const DiscIdentity& discId) const;

private:
    friend CatalogueIndex LoadCatalogueIndex(const std::filesystem::path& directory);

    struct Texts {
        std::uint32_t start = 0;
        std::uint32_t titleLength = 0;
        std::uint32_t artistLength = 0;
    };
    // Open addressing: position + 1 of the first entry with an identity (0 for a free slot),
    // beside bits of its hash, so a probe seldom has to look at an identity it does not want.
    struct Slot {
        std::uint32_t position = 0;
        std::uint32_t tag = 0;
    };

    void rehash(std::size_t slots);
    // Files position under its identity unless an earlier position holds that identity.
    void insert(std::uint32_t position);

    std::u16string m_text;
    std::vector<Texts> m_texts;
    std::vector<DiscIdentity> m_discIds;
    std::vector<Slot> m_slots;
};

// Reads the catalogue in directory once, front to back. A catalogue that cannot be read gives
// an empty index.
CatalogueIndex LoadCatalogueIndex(const std::filesystem::path& directory);

} // namespace vantrak
