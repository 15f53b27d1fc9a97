/*
 * Checks how the length of a track list is measured and compared with a tape. A shared fixture
 * supplies three lists whose sums differ, and ListTotal and TapeSecondsOf must read the one that
 * the option picks. FitMessage and TapeHeading are given plain second counts, so a failure there
 * points to the wording or the minute arithmetic and not to the measuring. Expected texts are
 * written out literally, so a change of wording has to be made here too.
 */
#include "fixtures.h"
#include "programming/fittotape.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::DiscOfTracks;

TEST(FitCaption, HoldsTheTapeLength)
{
    struct Case {
        TapeLength length;
        std::u16string_view caption;
        std::u16string_view setting;
    };
    constexpr Case cases[] = {
        { TapeLength::Thirty, u"Fit\r\nto\r\n30 Mi&n\r\nTape?", u"1" },
        { TapeLength::FortyFive, u"Fit\r\nto\r\n45 Mi&n\r\nTape?", u"2" },
        { TapeLength::Sixty, u"Fit\r\nto\r\n60 Mi&n\r\nTape?", u"3" },
    };
    for (const auto& c : cases) {
        // The view holds char16_t while the trace needs char; the settings are single digits, so
        // the narrowing loses nothing.
        SCOPED_TRACE(std::string(c.setting.begin(), c.setting.end()));
        EXPECT_EQ(FitCaption(c.length), c.caption);
    }
}

// GoogleTest builds a new fixture for each test, so a test may change the lists without affecting
// the others.
class ListTotals : public ::testing::Test {
protected:
    MeasuredList measured(SelectionOption option, std::u16string_view from = u"1",
        std::u16string_view to = u"1") const
    {
        // All three lists are handed over whichever option is set, so reading the wrong one shows
        // up as a wrong total.
        return { option, selected, randomTracks, disc, from, to };
    }

    TrackLines disc = DiscOfTracks(12); // track n lasts n minutes
    // 3:00 and 10:30 give 180 + 630 = 810 seconds.
    TrackLines selected { u"3   (03:00)", u"10  (10:30) Ten" };
    // Track 1 stands here twice and must count twice: 60 + 60 + 120 = 240 seconds.
    TrackLines randomTracks { u"1   (01:00)", u"1   (01:00)", u"2   (02:00)" };
};

TEST_F(ListTotals, FollowTheSelectedOption)
{
    struct Case {
        const char* name;
        SelectionOption option;
        std::u16string_view from;
        std::u16string_view to;
        long total;
    };
    // Range ends are read as numbers and clipped to the disc: 11 to 20 leaves tracks 11 and 12,
    // 1380 seconds. Reversed ends or a range past track 12 measure nothing. A start that is no
    // number counts as track 1. Fractions round to the nearest whole number and halves to the even
    // one, so 1.6 and 2.5 both become 2 and only track 2 counts, 120 seconds.
    constexpr Case cases[] = {
        { "specific", SelectionOption::Specific, u"1", u"1", 180 + 630 },
        { "random", SelectionOption::Random, u"1", u"1", 60 + 60 + 120 },
        { "range_2_to_4", SelectionOption::TrackRange, u"2", u"4", (2 + 3 + 4) * 60 },
        { "range_5_to_3", SelectionOption::TrackRange, u"5", u"3", 0 },
        { "range_past_the_end", SelectionOption::TrackRange, u"11", u"20", (11 + 12) * 60 },
        { "range_wholly_outside", SelectionOption::TrackRange, u"13", u"20", 0 },
        { "range_from_not_a_number", SelectionOption::TrackRange, u"abc", u"2", (1 + 2) * 60 },
        { "range_rounded", SelectionOption::TrackRange, u"1.6", u"2.5", 2 * 60 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListTotal(measured(c.option, c.from, c.to)), c.total);
    }
}

TEST_F(ListTotals, TapeSecondsHoldEachMeasuredEntry)
{
    EXPECT_EQ(TapeSecondsOf(measured(SelectionOption::TrackRange, u"2", u"4")),
        (std::vector<long> { 120, 180, 240 }));
    EXPECT_EQ(TapeSecondsOf(measured(SelectionOption::Specific)), (std::vector<long> { 180, 630 }));
    selected.clear();
    EXPECT_TRUE(TapeSecondsOf(measured(SelectionOption::Specific)).empty());
}

TEST_F(ListTotals, ManyLongEntriesDoNotOverflow)
{
    // Each entry is 5999 seconds, so the sum is 5,999,000: far beyond a 16-bit integer yet within
    // a 32-bit long.
    selected.assign(1000, u"1   (99:59)");
    EXPECT_EQ(ListTotal(measured(SelectionOption::Specific)), 1000L * (99 * 60 + 59));
}

TEST(FitMessage, SorryWhenTheListIsLongerThanTheTape)
{
    // 1870 seconds against 1800 leaves 70 too many, which the text splits into 1 minute 10
    // seconds.
    const Message message = FitMessage(SelectionOption::Specific, 31 * 60 + 10, TapeLength::Thirty);
    EXPECT_EQ(message.title,
        u"Vantrak - SORRY, your All Selected Tracks WON'T FIT on a 30 minute tape!!");
    EXPECT_EQ(message.text,
        u"Your total All Selected Tracks WILL NOT FIT on a 30 minute tape!\n\nYou need to remove "
        u"at least 1 minutes 10 seconds worth of selections from the appropriate lisbox!");
    EXPECT_EQ(message.style, kMbOk | kMbIconInformation);
}

TEST(FitMessage, YesWhenTheListFillsTheTapeExactly)
{
    // A total equal to the 2700 seconds of the tape still counts as fitting, with zero time left.
    const Message message = FitMessage(SelectionOption::Random, 45 * 60, TapeLength::FortyFive);
    EXPECT_EQ(message.title, u"Vantrak - YES, All Random Tracks WILL FIT on a 45 minute tape!!!");
    EXPECT_EQ(message.text,
        u"ALL of your chosen All Random Tracks WILL FIT on a 45 minute tape!\n\nA-N-D...you STILL "
        u"HAVE 0 MINUTES 0 SECONDS WORTH OF TAPE TIME LEFT which you can fill with more "
        u"selections!");
    EXPECT_EQ(message.style, kMbOk | kMbIconInformation);
}

TEST(FitMessage, NamesTheModeAndTheTimeLeftOrMissing)
{
    struct Case {
        const char* name;
        SelectionOption option;
        long total;
        TapeLength tape;
        std::u16string_view title;
        std::u16string_view textStart;
        std::u16string_view figures;
    };
    // The figures are the difference between tape and total: 30 - 9 gives 21 minutes left, and
    // 3601 - 3600 gives 1 second missing. The range mode is worded differently in the title and in
    // the text, so both are checked.
    constexpr Case cases[] = {
        { "range_fits", SelectionOption::TrackRange, 9 * 60, TapeLength::Thirty,
            u"Vantrak - YES, the Entire Track Range WILL FIT on a 30 minute tape!!!",
            u"ALL of your chosen Track Range WILL FIT", u"STILL HAVE 21 MINUTES 0 SECONDS" },
        { "range_too_long", SelectionOption::TrackRange, 3601, TapeLength::Sixty,
            u"Vantrak - SORRY, your the Entire Track Range WON'T FIT on a 60 minute tape!!",
            u"Your total Track Range WILL NOT FIT", u"at least 0 minutes 1 seconds" },
        { "empty_list_fits", SelectionOption::Specific, 0, TapeLength::Sixty,
            u"Vantrak - YES, All Selected Tracks WILL FIT on a 60 minute tape!!!",
            u"ALL of your chosen All Selected Tracks", u"STILL HAVE 60 MINUTES 0 SECONDS" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Message message = FitMessage(c.option, c.total, c.tape);
        EXPECT_EQ(message.title, c.title);
        EXPECT_TRUE(message.text.starts_with(c.textStart));
        EXPECT_NE(message.text.find(c.figures), std::u16string::npos);
    }
}

TEST(FitMessage, NoTapeLengthIsATapeOfNothing)
{
    // Without a length the capacity is 0 seconds, so a total of 1 is too long and a total of 0
    // just fits. The length phrase drops out of the title and leaves only the punctuation.
    EXPECT_EQ(FitMessage(SelectionOption::Specific, 1, std::nullopt).title,
        u"Vantrak - SORRY, your All Selected Tracks WON'T FIT on !");
    EXPECT_EQ(FitMessage(SelectionOption::Specific, 0, std::nullopt).title,
        u"Vantrak - YES, All Selected Tracks WILL FIT on !!");
}

TEST(TapeHeading, GivesTheTotalInMinutesAndSeconds)
{
    // 545 seconds are 9 minutes and 5 seconds; the seconds are not padded to two digits here.
    EXPECT_EQ(TapeHeading(SelectionOption::TrackRange, 9 * 60 + 5),
        u"Your Range of Tracks now total approximately: \n9 Minutes, 5 Seconds!\n\nChoose a tape "
        u"length:");
    // 21 and 19 are the lengths of the expected openings, so the rest of the heading is not
    // compared.
    EXPECT_EQ(TapeHeading(SelectionOption::Specific, 0).substr(0, 21), u"Your Selected Tracks ");
    EXPECT_EQ(TapeHeading(SelectionOption::Random, 0).substr(0, 19), u"Your Random Tracks ");
}

} // namespace
} // namespace vantrak
