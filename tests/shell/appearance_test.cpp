/*
 * Checks how a frame colour number becomes a colour, a ticked menu item and a startup colour, and
 * how a readout gets its outline, box colour and fonts. The tests pass literal inputs to free
 * functions and compare literal results, so they share no state and need no window. Plain colours
 * have blue in the high byte and red in the low one: 0xC00000 is dark blue, 0x0000FF is red.
 */
#include "shell/appearance.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(FrameColorValue, GivesTheColourOfEachNumberAndBlackOutside)
{
    struct Case {
        long number;
        std::uint32_t value;
    };
    // Numbers 1 to 10 have entries; -1, 0, 11 and 99 probe both sides of that range and give 0,
    // black.
    constexpr Case cases[] = {
        { -1, 0 },
        { 0, 0 },
        { 1, 0x80000005u },
        { 2, 0xFFFF00 },
        { 3, 0xC00000 },
        { 4, 0x0000FF },
        { 5, 0x00FFFF },
        { 6, 0x00FF00 },
        { 7, 0x008000 },
        { 8, 0xFF00FF },
        { 9, 0xC0C0C0 },
        { 10, 0x808080 },
        { 11, 0 },
        { 99, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(FrameColorValue(c.number), c.value);
    }
}

TEST(FrameColorItems, AreNumberedInMenuOrder)
{
    // An item's number is its index plus one, so inserting or moving an item changes which colour
    // a given number selects.
    for (std::size_t i = 0; i < kFrameColorItems.size(); ++i) {
        SCOPED_TRACE(kFrameColorItems[i].name);
        EXPECT_EQ(kFrameColorItems[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(FrameColorValue(kFrameColorItems[i].number), kFrameColorItems[i].value);
    }
    EXPECT_STREQ(kFrameColorItems.front().name, "DoWhite");
    EXPECT_STREQ(kFrameColorItems.back().name, "DoDkGrey");
}

TEST(FrameColor, ChoiceAndStartupRules)
{
    struct Case {
        const char* name;
        long number;
        int checked;
        std::uint32_t startupFrom0;
        std::uint32_t startupFromRed;
    };
    // An unknown number ticks nothing (0) and keeps the colour passed in: 99 gives 0 from 0 and
    // 0x0000FF from red, while 3 gives 0xC00000 from either.
    constexpr Case cases[] = {
        { "dark_blue", 3, 3, 0xC00000, 0xC00000 },
        { "white", 1, 1, 0x80000005u, 0x80000005u },
        { "none_keeps_colour", 0, 0, 0, 0x0000FF },
        { "99_keeps_colour", 99, 0, 0, 0x0000FF },
        { "negative_keeps_colour", -1, 0, 0, 0x0000FF },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckedFrameColorNumber(c.number), c.checked);
        EXPECT_EQ(StartupFrameColor(c.number, 0), c.startupFrom0);
        EXPECT_EQ(StartupFrameColor(c.number, 0x0000FF), c.startupFromRed);
    }
    EXPECT_EQ(FrameDrawColor(true, 0xC00000), 0xC00000u);
    EXPECT_EQ(FrameDrawColor(false, 0xC00000), 0u);
}

TEST(ReadoutFrameOutline, ReachesPastTheBoxOnTheLeftTopAndRight)
{
    // Left is 1000 - 20 = 980, top 500 - 13 = 487, right 1000 + 800 + 3 = 1803; the bottom stays
    // at 500 + 400 = 900.
    const TwipsOutline outline = ReadoutFrameOutline({ 1000, 500, 800, 400 });
    EXPECT_EQ(outline.x1, 980);
    EXPECT_EQ(outline.y1, 487);
    EXPECT_EQ(outline.x2, 1803);
    EXPECT_EQ(outline.y2, 900);
}

TEST(ReadoutBoxColor, BlackOrGrey)
{
    EXPECT_EQ(ReadoutBoxColor(true), 0u);
    EXPECT_EQ(ReadoutBoxColor(false), 0x808080u);
}

TEST(ReadoutFonts, FaceAndItalicForEachCombination)
{
    struct Case {
        const char* name;
        NumericFont font;
        bool italicChecked;
        const char* face;
        bool italic;
    };
    // The digital readout slants by switching to another face, so its italic flag stays false in
    // both rows.
    constexpr Case cases[] = {
        { "arial_upright", NumericFont::Arial, false, "Arial", false },
        { "arial_italic", NumericFont::Arial, true, "Arial", true },
        { "digital_upright", NumericFont::Digital, false, "TRAKVAN0", false },
        { "digital_italic_is_the_slanted_face", NumericFont::Digital, true, "TRAKVANi", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadoutFont f = NumericReadoutFont(c.font, c.italicChecked);
        EXPECT_EQ(f.face, c.face);
        EXPECT_EQ(f.italic, c.italic);
        EXPECT_EQ(f.pointSize, 17);
        const ReadoutFont status = StatusReadoutFont(c.italicChecked);
        EXPECT_EQ(status.face, "Arial");
        EXPECT_EQ(status.italic, c.italicChecked);
    }
}

} // namespace
} // namespace vantrak
