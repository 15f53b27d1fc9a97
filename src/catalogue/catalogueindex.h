#pragma once

#include "platform/cdwrapper.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantrak {

// What disc recognition needs of the catalogue, in memory: position i describes record i + 1.
// A lookup is a hash probe, so an unknown disc costs no file access however large the
// catalogue; of equal identities the earliest record wins. Never edited, only rebuilt.
class CatalogueIndex final {
public:
    // Titles and artists are kept as a readout shows them: printable, trailing spaces removed.
    void add(std::u16string title, std::u16string artist, const DiscIdentity& discId);
    void reserve(std::size_t entries);

    bool empty() const { return m_discIds.empty(); }
    std::size_t size() const { return m_discIds.size(); }

    const std::vector<std::u16string>& IndexTitles() const { return m_titles; }
    const std::vector<std::u16string>& IndexArtists() const { return m_artists; }
    const std::vector<DiscIdentity>& IndexDiscIds() const { return m_discIds; }

    // The first position whose three identity values equal discId's.
    std::optional<std::size_t> find(const DiscIdentity& discId) const;

private:
    struct IdentityHash {
        std::size_t operator()(const DiscIdentity& id) const;
    };

    std::vector<std::u16string> m_titles;
    std::vector<std::u16string> m_artists;
    std::vector<DiscIdentity> m_discIds;
    std::unordered_map<DiscIdentity, std::size_t, IdentityHash> m_firstPosition;
};

// Reads the catalogue in directory once, front to back. A catalogue that cannot be read gives
// an empty index.
CatalogueIndex LoadCatalogueIndex(const std::filesystem::path& directory);

} // namespace vantrak
