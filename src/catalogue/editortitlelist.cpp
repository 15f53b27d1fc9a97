/*
 * Keeps the titles and artists as offsets into the index's shared text block and looks positions
 * up among them. TitleListOf fills both vectors in step, one element per index position, so one
 * position serves for both. Lookups cut their text from the block when asked, and position must be
 * below size(), as it is not checked.
 */
#include "catalogue/editortitlelist.h"

#include <cstring>

namespace vantrak {

namespace {

// The result points into the caller's text and must not outlive it. A text of spaces alone gives
// an empty view.
std::u16string_view rightTrimmed(std::u16string_view text)
{
    const auto last = text.find_last_not_of(u' ');
    return last == std::u16string_view::npos ? std::u16string_view() : text.substr(0, last + 1);
}

} // namespace

IndexText TitleList::title(std::size_t position) const
{
    const Text& t = m_titles[position];
    return IndexText(std::string_view(*m_text).substr(t.start, t.length));
}

IndexText TitleList::artist(std::size_t position) const
{
    // Asked for one position at a time, when a title is chosen: finding the first entry of
    // the title then costs less than a table of them made for every opening.
    const char* text = m_text->data();
    const Text& wanted = m_titles[position];
    std::size_t first = 0;
    // No bound is needed, because position matches itself and ends the scan at the latest.
    // Comparing lengths first keeps memcmp within both titles. For titles A, B, A, position 2
    // gives the artist at 0.
    while (m_titles[first].length != wanted.length
        || std::memcmp(text + m_titles[first].start, text + wanted.start, wanted.length) != 0)
        ++first;
    const Text& t = m_artists[first];
    return IndexText(std::string_view(*m_text).substr(t.start, t.length));
}

TitleList::Text TitleList::textOf(IndexText text) const
{
    // The subtraction is an offset only if the text lies inside m_text's block, so TitleListOf
    // sets m_text before it calls this.
    return { static_cast<std::uint32_t>(text.bytes().data() - m_text->data()),
        static_cast<std::uint32_t>(text.size()) };
}

TitleList TitleListOf(const CatalogueIndex& index)
{
    TitleList list;
    list.m_text = index.text();
    const std::size_t size = index.size();
    list.m_titles.reserve(size);
    list.m_artists.reserve(size);
    for (std::size_t position = 0; position < size; ++position) {
        list.m_titles.push_back(list.textOf(index.IndexTitles(position)));
        list.m_artists.push_back(list.textOf(index.IndexArtists(position)));
    }
    return list;
}

std::optional<int> TitlePositionOf(const TitleList& titles, std::u16string_view DiscTitle)
{
    const std::u16string_view wanted = rightTrimmed(DiscTitle);
    for (std::size_t position = 0; position < titles.size(); ++position) {
        // Trailing spaces are ignored on both sides here, while artist() compares titles with
        // theirs included.
        if (titles.title(position).withoutTrailingSpaces() == wanted)
            return static_cast<int>(position);
    }
    return std::nullopt;
}

} // namespace vantrak
