#pragma once

#include "catalogue/catalogueindex.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak {

// The editor's list of titles: every entry's title in index order, and for each position the
// artist shown when it is chosen, which is the artist of the first entry with that title.
struct TitleList {
    std::vector<std::u16string> titles;
    std::vector<std::u16string> ArtistsByPosition;
};
TitleList TitleListOf(const CatalogueIndex& index);

// The first position whose title, without trailing spaces, is DiscTitle's.
std::optional<int> TitlePositionOf(
    const std::vector<std::u16string>& titles, std::u16string_view DiscTitle);

} // namespace vantrak
