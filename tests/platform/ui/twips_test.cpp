/*
 * Checks the conversion between twips, 1440 to the inch, and pixels at a given logical DPI. Each
 * test fixes the DPI through a global override, and the fixture clears it afterwards.
 */
#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

class TwipsTest : public testing::Test {
protected:
    // The override outlives a test, so it is reset here even when an assertion failed; 0 means
    // following the screen again.
    void TearDown() override { setLogicalDpiForTests(0); }
};

struct Case {
    const char* name;
    double dpi;
    double twips;
    int pixels;
};

// Pixels are twips * dpi / 1440, rounded: at 96 DPI a pixel is 15 twips, so 7 twips give 0.47 and
// round to 0, while 8 give 0.53 and round to 1.
constexpr Case kCases[] = {
    { "inch_at_96", 96, 1440, 96 },
    { "one_pixel_at_96", 96, 15, 1 },
    { "just_under_half_a_pixel", 96, 7, 0 },
    { "just_over_half_a_pixel", 96, 8, 1 },
    { "readout_width_at_96", 96, 2175, 145 },
    { "negative_at_96", 96, -150, -10 },
    { "inch_at_192", 192, 1440, 192 },
    { "one_pixel_at_96_is_two_at_192", 192, 15, 2 },
    { "readout_width_at_192", 192, 2175, 290 },
    { "fraction_at_192", 192, 7.5, 1 },
};

TEST_F(TwipsTest, ConvertsAtTheLogicalDpi)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        setLogicalDpiForTests(c.dpi);
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels);
    }
}

TEST_F(TwipsTest, PixelsBackToTwips)
{
    setLogicalDpiForTests(96);
    EXPECT_DOUBLE_EQ(pixelsToTwips(96), 1440);
    EXPECT_DOUBLE_EQ(pixelsToTwips(1), 15);
    setLogicalDpiForTests(192);
    EXPECT_DOUBLE_EQ(pixelsToTwips(96), 720);
}

TEST_F(TwipsTest, RectanglesThatMeetInTwipsMeetInPixels)
{
    for (double dpi : { 96.0, 120.0, 144.0, 192.0 }) {
        SCOPED_TRACE(dpi);
        setLogicalDpiForTests(dpi);
        // 100 twips is a fraction of a pixel at every one of these scales.
        for (int i = 0; i < 20; ++i) {
            const QRect left = twipsToPixels(i * 100.0, 50, 100, 100);
            const QRect right = twipsToPixels((i + 1) * 100.0, 50, 100, 100);
            // The width has to come from the rounded edges. At 96 DPI the edges 100 and 200 fall
            // on 7 and 13, a width of 6, though 100 twips alone round to 7.
            EXPECT_EQ(left.left() + left.width(), right.left());
        }
        const QRect inch = twipsToPixels(1440, 1440, 1440, 720);
        EXPECT_EQ(inch, QRect(qRound(dpi), qRound(dpi), qRound(dpi), qRound(dpi / 2)));
    }
}

TEST_F(TwipsTest, FollowsThePrimaryScreenUnlessFixed)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    setLogicalDpiForTests(192);
    EXPECT_EQ(logicalDpi(), 192);
    setLogicalDpiForTests(0);
    EXPECT_EQ(logicalDpi(), screen->logicalDotsPerInch());
}

} // namespace
} // namespace vantrak
