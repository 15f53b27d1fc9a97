#include "catalogue/catalogue_fixtures.h"
#include "catalogue/editortitlelist.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using Texts = std::vector<std::u16string>;

CatalogueIndex indexOf(std::initializer_list<std::pair<std::u16string, std::u16string>> entries)
{
    CatalogueIndex index;
    std::int32_t id = 0;
    for (const auto& [title, artist] : entries) {
        ++id;
        index.add(title, artist, { id, id, id });
    }
    return index;
}

TEST(EditorTitleList, TitlesInIndexOrderWithTheFirstArtistOfEachTitle)
{
    const CatalogueIndex index = indexOf({ { u"Rumours", u"Fleetwood Mac" },
        { u"Greatest Hits", u"Queen" }, { u"Abbey Road", u"The Beatles" },
        { u"Greatest Hits", u"ABBA" }, { u"", u"Nobody" }, { u"", u"Somebody" } });
    const TitleList list = TitleListOf(index);
    Texts titles, artists;
    for (std::size_t position = 0; position < list.size(); ++position) {
        titles.emplace_back(list.title(position));
        artists.emplace_back(list.artist(position));
    }
    EXPECT_EQ(titles,
        (Texts { u"Rumours", u"Greatest Hits", u"Abbey Road", u"Greatest Hits", u"", u"" }));
    EXPECT_EQ(artists,
        (Texts { u"Fleetwood Mac", u"Queen", u"The Beatles", u"Queen", u"Nobody", u"Nobody" }));

    EXPECT_TRUE(TitleListOf(CatalogueIndex()).empty());
}

TEST(EditorTitleList, TheDiscTitleSelectsItsFirstPosition)
{
    const TitleList titles = TitleListOf(indexOf({ { u"Rumours", u"A" }, { u"Greatest Hits", u"B" },
        { u"Greatest Hits", u"C" }, { u"", u"D" } }));
    struct Case {
        const char* name;
        std::u16string_view DiscTitle;
        std::optional<int> position;
    };
    const Case cases[] = {
        { "first", u"Rumours", 0 },
        { "first_of_two", u"Greatest Hits", 1 },
        { "trailing_blanks", u"Greatest Hits   ", 1 },
        { "leading_blank", u" Rumours", std::nullopt },
        { "not_catalogued", u"Not Catalogued Yet!", std::nullopt },
        { "empty_title_entry", u"", 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TitlePositionOf(titles, c.DiscTitle), c.position);
    }
}

} // namespace
} // namespace vantrak
