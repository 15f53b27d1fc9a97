/*
 * Checks the list of titles the editor offers, made from the catalogue index. Positions follow the
 * index, duplicates and empty titles included, so a position in the list is also a position in the
 * index. The list keeps its text alive without the index, and TitlePositionOf finds the position
 * that belongs to a disc's title.
 */
#include "catalogue/catalogue_fixtures.h"
#include "catalogue/editortitlelist.h"

#include <gtest/gtest.h>
#include <memory>

namespace vantrak {
namespace {

using Texts = std::vector<std::u16string>;

// Numbers the entries from 1 and uses the number for all three parts of the identity, so no two
// entries share one.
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
        titles.push_back(list.title(position).toU16String());
        artists.push_back(list.artist(position).toU16String());
    }
    EXPECT_EQ(titles,
        (Texts { u"Rumours", u"Greatest Hits", u"Abbey Road", u"Greatest Hits", u"", u"" }));
    // The artist is looked up by title and the first match wins: the second "Greatest Hits" shows
    // Queen although its own entry says ABBA. Empty titles count as equal too, so both show
    // Nobody.
    EXPECT_EQ(artists,
        (Texts { u"Fleetwood Mac", u"Queen", u"The Beatles", u"Queen", u"Nobody", u"Nobody" }));

    EXPECT_TRUE(TitleListOf(CatalogueIndex()).empty());
}

// The list shares the index's text: neither an index growing afterwards nor one gone may
// change what the list shows.
TEST(EditorTitleList, OutlivesAndIgnoresTheIndexItWasMadeFrom)
{
    auto index = std::make_unique<CatalogueIndex>(
        indexOf({ { u"Rumours", u"Fleetwood Mac" }, { u"Caf\u00E9 \u20AC", u"Queen" } }));
    const TitleList list = TitleListOf(*index);
    // A hundred longer titles make the index outgrow its early storage while the list is still in
    // use.
    for (int n = 0; n < 100; ++n)
        index->add(u"A much longer title than before", u"Someone", { n, n, n });
    EXPECT_EQ(index->IndexTitles(0).toU16String(), u"Rumours");
    index.reset();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.title(0).toU16String(), u"Rumours");
    EXPECT_EQ(list.title(1).toU16String(), u"Caf\u00E9 \u20AC");
    EXPECT_EQ(list.artist(1).toU16String(), u"Queen");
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
    // Trailing blanks are ignored and leading ones are not. An empty title is a real value here
    // and selects the entry with an empty title, whereas an unknown title selects nothing.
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
