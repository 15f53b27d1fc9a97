#pragma once

#include "catalogue/catalogueindex.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak {

// The editor's list of titles: every entry's title in index order, and for each position the
// artist shown when it is chosen, which is the artist of the first entry with that title.
// It keeps its own copy of the texts, in one block, so it outlives a reloaded index.
class TitleList final {
public:
    std::size_t size() const { return m_titles.size(); }
    bool empty() const { return m_titles.empty(); }
    std::u16string_view title(std::size_t position) const;
    // The artist of the first entry with position's title.
    std::u16string_view artist(std::size_t position) const;

private:
    friend TitleList TitleListOf(const CatalogueIndex& index);

    struct Text {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    Text append(IndexText text);

    std::u16string m_text;
    std::vector<Text> m_titles;
    std::vector<Text> m_artists;
};
TitleList TitleListOf(const CatalogueIndex& index);

// The first position whose title, without trailing spaces, is DiscTitle's.
std::optional<int> TitlePositionOf(const TitleList& titles, std::u16string_view DiscTitle);

} // namespace vantrak
