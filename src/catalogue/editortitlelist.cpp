#include "catalogue/editortitlelist.h"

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
    // Asked for one position at a time, when a title is chosen: finding the first entry of
    // the title then costs less than a table of them made for every opening.
    const std::u16string_view wanted = title(position);
    std::size_t first = 0;
    while (title(first) != wanted)
        ++first;
    const Text& t = m_artists[first];
    return std::u16string_view(m_text).substr(t.start, t.length);
}

TitleList::Text TitleList::append(IndexText text)
{
    const Text t { static_cast<std::uint32_t>(m_text.size()),
        static_cast<std::uint32_t>(text.size()) };
    text.appendTo(m_text);
    return t;
}

TitleList TitleListOf(const CatalogueIndex& index)
{
    TitleList list;
    const std::size_t size = index.size();
    list.m_titles.reserve(size);
    list.m_artists.reserve(size);
    std::size_t length = 0;
    for (std::size_t position = 0; position < size; ++position)
        length += index.IndexTitles(position).size() + index.IndexArtists(position).size();
    list.m_text.reserve(length);
    for (std::size_t position = 0; position < size; ++position) {
        list.m_titles.push_back(list.append(index.IndexTitles(position)));
        list.m_artists.push_back(list.append(index.IndexArtists(position)));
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
