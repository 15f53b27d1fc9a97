#include "catalogue/catalogue_fixtures.h"
#include "catalogue/catalogueindex.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::Entry;
using test::TempDirectory;
using test::WriteBytes;
using test::WriteCatalogue;

using Texts = std::vector<std::u16string>;

TEST(CatalogueIndex, HoldsTitleArtistAndIdentityOfEveryRecordInOrder)
{
    TempDirectory dir;
    WriteCatalogue(dir.path(),
        { Entry(u"  Blue  ", u"Joni Mitchell", { 1, 2, 3 }), Entry(u"", u"", { 0, 0, 0 }),
            Entry(std::u16string(40, u'T'), u"Ten\tYears\nAfter", { -1, 7, 9 }) });
    const CatalogueIndex index = LoadCatalogueIndex(dir.path());
    ASSERT_EQ(index.size(), 3u);
    EXPECT_EQ(index.IndexTitles(), (Texts { u"  Blue", u"", std::u16string(40, u'T') }));
    EXPECT_EQ(index.IndexArtists(), (Texts { u"Joni Mitchell", u"", u"Ten Years After" }));
    EXPECT_EQ(index.IndexDiscIds(),
        (std::vector<DiscIdentity> { { 1, 2, 3 }, { 0, 0, 0 }, { -1, 7, 9 } }));
}

TEST(CatalogueIndex, IsEmptyForNoCatalogueAndForLessThanOneRecord)
{
    for (const std::size_t bytes : { std::size_t { 0 }, std::size_t { 1816 } }) {
        SCOPED_TRACE(bytes);
        TempDirectory dir;
        WriteBytes(dir / "CDSAVE.CDP", test::Bytes(bytes, 'x'));
        EXPECT_TRUE(LoadCatalogueIndex(dir.path()).empty());
    }
    TempDirectory none;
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

} // namespace
} // namespace vantrak
