/*
 * Checks how the raw values of a StatsInput become the display strings of a StatsTexts, and calls
 * the functions for display mode, sensitivity and scan lock directly. One helper supplies a fully
 * filled input: the first test compares the whole result for it, and the last test flips its
 * flags. The tests in between walk tables of cases, with SCOPED_TRACE marking the row that failed.
 */
#include "catalogue/statstexts.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

StatsInput catalogued()
{
    StatsInput in;
    in.TitleName = u"Kind of Blue";
    in.ArtistName = u"by Miles Davis";
    // The blanks around the company and after the category must be gone in the result, as must the
    // "by " before the artist.
    in.DiscRecordCompany = u"  Columbia ";
    in.DiscCategory = u"Jazz           ";
    in.ReadOut = u"5";
    in.TotalTime = u"45:44";
    in.selectedCount = 3;
    in.randomCount = 12;
    in.TimeDisplayMode = 2;
    in.suppressChecked = true;
    in.timerInterval = 750;
    in.statusUpdateInterval = 1950;
    in.SeekBurstOn = false;
    in.autoCloseChecked = true;
    in.ScanLockInterval = 9400;
    return in;
}

TEST(StatsTexts, ACataloguedDisc)
{
    StatsTexts expected;
    expected.caption = u"Stats on... Kind of Blue";
    expected.Title = u"Kind of Blue";
    expected.Artist = u"Miles Davis";
    expected.RLabel = u"Columbia";
    expected.Category = u"Jazz";
    expected.TotalTracks = u"5";
    expected.TotalTime = u"45:44";
    expected.TotalSelected = u"3";
    expected.RandomTracks = u"12";
    expected.Elapsed = u"Elapsed Track Time";
    expected.SM = u"On";
    expected.Sensi = u"Default Low";
    expected.SBurst = u"Off";
    expected.AutoClose = u"On";
    // The interval of 9400 ms divided by 940 gives 10.
    expected.scanlock = u"10";
    EXPECT_EQ(StatsTextsOf(catalogued()), expected);
}

TEST(StatsTexts, ADiscWithoutAnEntry)
{
    struct Case {
        const char* name;
        std::u16string_view TitleName;
        std::u16string_view ArtistName;
        std::u16string_view caption;
        std::u16string_view artist;
    };
    // The artist loses only a leading "by ": a single blank stays a blank, while "by " alone
    // leaves an empty text.
    const Case cases[] = {
        { "not_catalogued", u"Not Catalogued Yet!", u"Artist Unknown",
            u"Stats on... Not Catalogued Yet!", u"Artist Unknown" },
        { "not_catalogued_by", u"Not Catalogued Yet!", u"by Artist Unknown",
            u"Stats on... Not Catalogued Yet!", u"Artist Unknown" },
        { "empty_catalogue", u"No CD's Are Catalogued", u" ", u"Stats on... No CD's Are Catalogued",
            u" " },
        { "no_disc", u"", u"", u"Stats on... ", u"" },
        { "title_with_blanks", u"  Padded  ", u"by ", u"Stats on... Padded", u"" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatsInput in;
        in.TitleName = c.TitleName;
        in.ArtistName = c.ArtistName;
        const StatsTexts texts = StatsTextsOf(in);
        EXPECT_EQ(texts.caption, c.caption);
        // The title keeps its blanks here, although the caption trims them: "  Padded  " stays as
        // it is, but the caption ends in "Padded".
        EXPECT_EQ(texts.Title, c.TitleName);
        EXPECT_EQ(texts.Artist, c.artist);
        EXPECT_EQ(texts.RLabel, u"");
        EXPECT_EQ(texts.Category, u"");
        // The counts are left at their defaults, and zero reads "0" where a missing text stays
        // empty.
        EXPECT_EQ(texts.TotalSelected, u"0");
        EXPECT_EQ(texts.RandomTracks, u"0");
    }
}

TEST(StatsTexts, EachTimeDisplayMode)
{
    // Indexed by mode. Only 1 to 4 have a text; 0 and 5 lie just outside and give an empty one.
    const std::u16string_view texts[] = { u"", u"Elapsed Time Overall", u"Elapsed Track Time",
        u"Remaining Time Overall", u"Remaining Track Time", u"" };
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(TimeDisplayModeText(mode), texts[mode]);
    }
}

TEST(StatsTexts, SensitivityNamesTheExactPresetPairsOnly)
{
    struct Case {
        int timer;
        int update;
        std::u16string_view text;
    };
    // Both numbers must belong to the same preset: 750 with 1200 mixes low and medium, and 760
    // misses low by 10, so both are user defined.
    const Case cases[] = {
        { 750, 1950, u"Default Low" },
        { 450, 1200, u"Default Medium" },
        { 250, 500, u"Default High" },
        { 750, 1200, u"User Defined" },
        { 250, 1950, u"User Defined" },
        { 760, 1950, u"User Defined" },
        { 0, 0, u"User Defined" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        EXPECT_EQ(SensitivityText(c.timer, c.update), c.text);
    }
}

TEST(StatsTexts, ScanLockInSecondsOfNineHundredFortyMilliseconds)
{
    struct Case {
        long interval;
        std::u16string_view text;
    };
    // The interval is divided by 940 and rounded to the nearest whole number: 5000 gives 5.32 and
    // reads 5, 5200 gives 5.53 and reads 6, and 2350 is exactly 2.5 and reads 2.
    const Case cases[] = {
        { 4700, u"5" },
        { 9400, u"10" },
        { 14100, u"15" }, // the presets
        { 940, u"1" },
        { 2820, u"3" },
        { 28200, u"30" }, // the dialog's own steps
        { 0, u"0" },
        { 469, u"0" },
        { 471, u"1" },
        // A half goes to the even number.
        { 470, u"0" },
        { 1410, u"2" },
        { 2350, u"2" },
        { 3290, u"4" },
        { -1410, u"-2" },
        { 5000, u"5" },
        { 5200, u"6" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        EXPECT_EQ(ScanLockText(c.interval), c.text);
    }
}

TEST(StatsTexts, FlagsReadOnOrOff)
{
    // Each flag gets the opposite of its value in catalogued(), so together with the first test
    // both readings of each are covered.
    StatsInput in = catalogued();
    in.suppressChecked = false;
    in.SeekBurstOn = true;
    in.autoCloseChecked = false;
    const StatsTexts texts = StatsTextsOf(in);
    EXPECT_EQ(texts.SM, u"Off");
    EXPECT_EQ(texts.SBurst, u"On");
    EXPECT_EQ(texts.AutoClose, u"Off");
}

} // namespace
} // namespace vantrak
