/*
 * Checks the conversion between colours packed as 0xBBGGRR numbers and QColor, in both directions.
 * One special value stands for the system's window colour and is looked up in the application
 * palette at each conversion.
 */
#include "platform/ui/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

struct Case {
    const char* name;
    std::uint32_t bgr;
    int red, green, blue;
};

// The "mixed" row has three different bytes, so any swap shows: 0x123456 is red 0x56, green 0x34,
// blue 0x12.
constexpr Case kCases[] = {
    { "black", kBlack, 0, 0, 0 },
    { "white", kWhite, 255, 255, 255 },
    { "red_is_the_low_byte", 0x0000FF, 255, 0, 0 },
    { "green", 0x00FF00, 0, 255, 0 },
    { "blue_is_the_high_byte", 0xFF0000, 0, 0, 255 },
    { "yellow", kYellow, 255, 255, 0 },
    { "cyan", kCyan, 0, 255, 255 },
    { "dark_green", 0x008000, 0, 128, 0 },
    { "light_grey", kLightGrey, 192, 192, 192 },
    { "mixed", 0x123456, 0x56, 0x34, 0x12 },
};

TEST(Colors, ConvertsBgrBothWays)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const QColor color = colorFromBgr(c.bgr);
        EXPECT_EQ(color, QColor(c.red, c.green, c.blue));
        EXPECT_EQ(bgrFromColor(color), c.bgr);
    }
}

TEST(Colors, SystemWindowColourFollowsTheApplicationPalette)
{
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Base, QColor(10, 20, 30));
    // Differs from Base, so that taking the wrong palette role would fail.
    palette.setColor(QPalette::Window, QColor(200, 0, 0));
    QGuiApplication::setPalette(palette);

    EXPECT_EQ(colorFromBgr(kSystemWindowColor), QColor(10, 20, 30));

    // The palette belongs to the whole application and must be put back for later tests.
    QGuiApplication::setPalette(saved);
    EXPECT_EQ(colorFromBgr(kSystemWindowColor), saved.color(QPalette::Base));
}

} // namespace
} // namespace vantrak
