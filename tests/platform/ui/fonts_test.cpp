#include "platform/ui/fonts.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(Fonts, FaceNamesResolveToInstalledFaces)
{
    ASSERT_TRUE(digitalFaceAvailable()) << "the digital face comes with fonts-dseg";
    struct Case {
        const char* face;
        const char* family;
        bool italic;
    };
    const Case cases[] = {
        { "TRAKVAN0", "DSEG7 Classic", false },
        { "TRAKVANi", "DSEG7 Classic", true },
        { "trakvani", "DSEG7 Classic", true },
        { "Arial", "Liberation Sans", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        const QFont font = fontByFaceName(c.face, 17);
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), c.family);
        EXPECT_EQ(info.italic(), c.italic);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 17);
        EXPECT_NEAR(info.pointSizeF(), 17, 0.5);
    }
}

TEST(Fonts, OtherNamesGoToTheFontSystemAsTheyAre)
{
    const QFont font = fontByFaceName("Liberation Serif", 8);
    EXPECT_EQ(font.family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Serif");
    EXPECT_FALSE(font.italic());
}

} // namespace
} // namespace vantrak
