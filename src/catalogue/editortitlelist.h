#pragma once

#include "catalogue/catalogueindex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak {

// The editor's list of titles: every entry's title in index order, and for each position the
// artist shown when it is chosen, which is the artist of the first entry with that title.
// It shares the index's block of text, which is never changed, so it outlives a reloaded
// index without a copy of its own.
class TitleList final {
public:
    std::size_t size() const { return m_titles.size(); }
    bool empty() const { return m_titles.empty(); }
    IndexText title(std::size_t position) const;
    // The artist of the first entry with position's title.
    IndexText artist(std::size_t position) const;

private:
    friend TitleList TitleListOf(const CatalogueIndex& index);

    struct Text {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    Text textOf(IndexText text) const;

    std::shared_ptr<const std::string> m_text;
    std::vector<Text> m_titles;
    std::vector<Text> m_artists;
};
TitleList TitleListOf(const CatalogueIndex& index);

// The first position whose title, without trailing spaces, is DiscTitle's.
std::optional<int> TitlePositionOf(const TitleList& titles, std::u16string_view DiscTitle);

} // namespace vantrak
