#include "platform/ui/fonts.h"

#include "platform/ui/look.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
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

// Text is set letter by letter: a pair the face kerns is as wide as its two letters apart, in
// the application's font once the look is applied and in the fonts the panel asks for. Latin
// letters only: a script that needs shaping keeps it.
TEST(Fonts, TextIsSetLetterByLetter)
{
    // DejaVu Sans (the default here) and Liberation Sans (for "Arial") kern "Tr" when shaped.
    const QFont defaultBefore = QApplication::font();
    ApplyVantrakLook();
    struct Case {
        const char* name;
        QFont font;
    };
    const Case cases[] = {
        { "application", QApplication::font() },
        { "arial", fontByFaceName("Arial", 24) },
    };
    const auto kernedAway = [](const QFont& font) {
        const QFontMetricsF metrics(font);
        return metrics.horizontalAdvance(QStringLiteral("T"))
            + metrics.horizontalAdvance(QStringLiteral("r"))
            - metrics.horizontalAdvance(QStringLiteral("Tr"));
    };
    EXPECT_GT(kernedAway(defaultBefore), 0.1) << "the default face kerns the pair when shaped";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(kernedAway(c.font), 0, 1e-6);
    }
}

// The faces named once the font system has been asked are the ones Qt finds through its
// stand-ins without them. (This changes what fontByFaceName names for the rest of the process:
// each test runs in a process of its own.)
TEST(FontPreparation, NamesTheFacesQtWouldFindForArialTheFixedPitchAndSansSerif)
{
    const QFontInfo arialBefore(fontByFaceName("Arial", 17));
    const QFontInfo fixedBefore(fixedPitchFont(9));
    ASSERT_TRUE(fixedBefore.fixedPitch());
    // The default font of a desktop that names none.
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    const QString sansBefore = QFontInfo(QApplication::font()).family();
    ASSERT_NE(sansBefore, "Sans Serif");

    {
        // Ended before it was told to read anything: it must not wait for ever.
        FontPreparation unused;
    }
    FontPreparation preparation;
    preparation.prepare();
    preparation.finish();

    const QFont arial = fontByFaceName("Arial", 17);
    EXPECT_EQ(arial.family(), arialBefore.family());
    EXPECT_EQ(QFontInfo(arial).family(), arialBefore.family());
    QFont slanted = arial;
    slanted.setItalic(true);
    EXPECT_TRUE(QFontInfo(slanted).italic());
    EXPECT_EQ(QFontInfo(slanted).family(), arialBefore.family());

    const QFont fixed = fixedPitchFont(9);
    EXPECT_EQ(fixed.family(), fixedBefore.family());
    EXPECT_TRUE(QFontInfo(fixed).fixedPitch());
    EXPECT_DOUBLE_EQ(fixed.pointSizeF(), 9);

    SetApplicationTextLetterByLetter();
    EXPECT_EQ(QApplication::font().family(), sansBefore);
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), sansBefore);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 9);
    // A face the desktop names is its choice, and stays.
    QApplication::setFont(QFont(QStringLiteral("Liberation Serif"), 11));
    SetApplicationTextLetterByLetter();
    EXPECT_EQ(QApplication::font().family(), "Liberation Serif");
}

} // namespace
} // namespace vantrak
