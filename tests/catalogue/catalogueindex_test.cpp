#include "catalogue/catalogue_fixtures.h"
#include "catalogue/catalogueindex.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::Entry;
using test::TempFolder;
using test::WriteBytes;
using test::WriteCatalogue;

TEST(CatalogueIndex, HoldsTitleArtistAndIdentityOfEveryRecordInOrder)
{
    TempFolder dir;
    WriteCatalogue(dir.path(),
        { Entry(u"  Blue  ", u"Joni Mitchell", { 1, 2, 3 }), Entry(u"", u"", { 0, 0, 0 }),
            Entry(std::u16string(40, u'T'), u"Ten\tYears\nAfter", { -1, 7, 9 }) });
    const CatalogueIndex index = LoadCatalogueIndex(dir.path());
    ASSERT_EQ(index.size(), 3u);
    const std::u16string forty(40, u'T');
    const struct {
        std::u16string_view title;
        std::u16string_view artist;
        DiscIdentity id;
    } expected[] = {
        { u"  Blue", u"Joni Mitchell", { 1, 2, 3 } },
        { u"", u"", { 0, 0, 0 } },
        { forty, u"Ten Years After", { -1, 7, 9 } },
    };
    for (std::size_t i = 0; i < index.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(index.IndexTitles(i), expected[i].title);
        EXPECT_EQ(index.IndexArtists(i), expected[i].artist);
        EXPECT_EQ(index.IndexDiscIds(i), expected[i].id);
    }
}

TEST(CatalogueIndex, IsEmptyForNoCatalogueAndForLessThanOneRecord)
{
    for (const std::size_t bytes : { std::size_t { 0 }, std::size_t { 1816 } }) {
        SCOPED_TRACE(bytes);
        TempFolder dir;
        WriteBytes(dir / "CDSAVE.CDP", test::Bytes(bytes, 'x'));
        EXPECT_TRUE(LoadCatalogueIndex(dir.path()).empty());
    }
    TempFolder none;
    EXPECT_TRUE(LoadCatalogueIndex(none.path()).empty());
}

TEST(CatalogueIndex, FindsTheEarliestRecordWithAllThreeValuesEqual)
{
    CatalogueIndex index;
    index.add(u"a", u"", { 10, 20, 30 });
    index.add(u"b", u"", { 10, 20, 31 });
    index.add(u"c", u"", { 5, 5, 5 });
    index.add(u"d", u"", { 10, 20, 30 });
    index.add(u"e", u"", { 5, 5, 5 });
    const struct {
        DiscIdentity id;
        std::optional<std::size_t> position;
    } cases[] = {
        { { 10, 20, 30 }, 0 },
        { { 10, 20, 31 }, 1 },
        { { 5, 5, 5 }, 2 },
        { { 10, 20, 0 }, std::nullopt },
        { { 0, 20, 30 }, std::nullopt },
        { { 20, 10, 30 }, std::nullopt },
        { { 0, 0, 0 }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.id));
        EXPECT_EQ(index.find(c.id), c.position);
    }
}

TEST(CatalogueIndex, TheEarliestRecordStillWinsAfterTheTableGrows)
{
    CatalogueIndex index;
    constexpr int kDistinct = 37;
    for (int n = 0; n < 1000; ++n)
        index.add(u"", u"", { n % kDistinct, 0, 1 });
    for (int id = 0; id < kDistinct; ++id)
        EXPECT_EQ(index.find({ id, 0, 1 }), static_cast<std::size_t>(id));
    EXPECT_EQ(index.find({ kDistinct, 0, 1 }), std::nullopt);
}

} // namespace
} // namespace vantrak
