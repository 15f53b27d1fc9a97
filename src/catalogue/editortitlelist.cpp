#include "catalogue/editortitlelist.h"

#include "platform/trimmed.h"
#include "programming/tracklines.h"

#include <unordered_map>

namespace vantrak {

TitleList TitleListOf(const CatalogueIndex& index)
{
    TitleList list;
    list.titles.reserve(index.size());
    list.ArtistsByPosition.reserve(index.size());
    std::unordered_map<std::u16string_view, std::size_t> firstWithTitle;
    for (std::size_t position = 0; position < index.size(); ++position) {
        const std::u16string_view title = index.IndexTitles(position);
        const std::size_t first = firstWithTitle.try_emplace(title, position).first->second;
        list.titles.emplace_back(title);
        list.ArtistsByPosition.emplace_back(index.IndexArtists(first));
    }
    return list;
}

std::optional<int> TitlePositionOf(
    const std::vector<std::u16string>& titles, std::u16string_view DiscTitle)
{
    const std::u16string wanted = RightTrimmed(DiscTitle);
    for (std::size_t position = 0; position < titles.size(); ++position) {
        if (RightTrimmed(titles[position]) == wanted)
            return static_cast<int>(position);
    }
    return std::nullopt;
}

} // namespace vantrak
