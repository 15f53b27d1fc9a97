#include "catalogue/editortitlelist.h"

#include <bit>
#include <functional>

namespace vantrak {

namespace {

std::u16string_view rightTrimmed(std::u16string_view text)
{
    const auto last = text.find_last_not_of(u' ');
    return last == std::u16string_view::npos ? std::u16string_view() : text.substr(0, last + 1);
}

} // namespace

std::u16string_view TitleList::title(std::size_t position) const
{
    const Text& t = m_titles[position];
    return std::u16string_view(m_text).substr(t.start, t.length);
}

std::u16string_view TitleList::artist(std::size_t position) const
{
    const Text& t = m_artists[position];
    return std::u16string_view(m_text).substr(t.start, t.length);
}

TitleList::Text TitleList::append(std::u16string_view text)
{
    const Text t { static_cast<std::uint32_t>(m_text.size()), static_cast<std::uint32_t>(text.size()) };
    m_text += text;
    return t;
}

TitleList TitleListOf(const CatalogueIndex& index)
{
    TitleList list;
    const std::size_t size = index.size();
    list.m_titles.reserve(size);
    list.m_artists.reserve(size);
    // The first position of each title, by open addressing on the title's hash: 1 + the
    // position, 0 for a free slot. At most half full.
    std::vector<std::uint32_t> firstWithTitle(std::bit_ceil(std::max<std::size_t>(16, size * 2)));
    const std::size_t mask = firstWithTitle.size() - 1;
    const std::hash<std::u16string_view> hash;
    for (std::size_t position = 0; position < size; ++position) {
        const std::u16string_view title = index.IndexTitles(position);
        std::size_t slot = hash(title) & mask;
        while (firstWithTitle[slot] != 0 && list.title(firstWithTitle[slot] - 1) != title)
            slot = (slot + 1) & mask;
        list.m_titles.push_back(list.append(title));
        if (firstWithTitle[slot] == 0) {
            firstWithTitle[slot] = static_cast<std::uint32_t>(position + 1);
            list.m_artists.push_back(list.append(index.IndexArtists(position)));
        } else {
            list.m_artists.push_back(list.m_artists[firstWithTitle[slot] - 1]);
        }
    }
    return list;
}

std::optional<int> TitlePositionOf(const TitleList& titles, std::u16string_view DiscTitle)
{
    const std::u16string_view wanted = rightTrimmed(DiscTitle);
    for (std::size_t position = 0; position < titles.size(); ++position) {
        if (rightTrimmed(titles.title(position)) == wanted)
            return static_cast<int>(position);
    }
    return std::nullopt;
}

} // namespace vantrak
