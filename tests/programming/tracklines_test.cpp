/*
 * Checks the text form of a track line in both directions: building it from a number and a length,
 * adding a title, and reading the three parts back. Columns matter here, as the length opens in
 * column 5 and the title starts in column 13. The trimming of blanks is checked as well.
 */
#include "platform/trimmed.h"
#include "programming/tracklines.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

// Fills the line up with blanks to the full width; resize would also cut a line that is longer.
std::u16string padded(std::u16string line)
{
    line.resize(kTrackLineWidth, u' ');
    return line;
}

struct MakeCase {
    const char* name;
    int track;
    long seconds;
    std::u16string_view line;
};

// Minutes are not carried into hours: 3725 seconds are 62 * 60 + 5, written 62:05.
constexpr MakeCase kMakeCases[] = {
    { "track_3", 3, 245, u"3   (04:05)" },
    { "track_9", 9, 245, u"9   (04:05)" },
    { "track_10", 10, 630, u"10  (10:30)" },
    { "track_12", 12, 630, u"12  (10:30)" },
    { "over_an_hour", 1, 3725, u"1   (62:05)" },
};

TEST(TrackLines, MakesUntitledLineWithLengthInColumnFive)
{
    for (const auto& c : kMakeCases) {
        SCOPED_TRACE(c.name);
        const std::u16string line = MakeTrackLine(c.track, c.seconds);
        EXPECT_EQ(line, c.line);
        // Positions count from zero, so 4 is column 5, for numbers of one digit and of two.
        EXPECT_EQ(line.find(u'('), 4u);
    }
}

TEST(TrackLines, TitledLineKeepsTheFirstElevenColumns)
{
    EXPECT_EQ(TitledTrackLine(u"9   (04:05)", u"  Nine Lives "), u"9   (04:05) Nine Lives");
    EXPECT_EQ(TitledTrackLine(u"10  (10:30)", u"Ten"), u"10  (10:30) Ten");
    // Anything after the closing parenthesis is replaced, and a blank title leaves no trailing
    // space behind.
    EXPECT_EQ(TitledTrackLine(u"10  (10:30) Old", u"New"), u"10  (10:30) New");
    EXPECT_EQ(TitledTrackLine(u"10  (10:30) Old", u"   "), u"10  (10:30)");
}

struct ReadCase {
    const char* name;
    std::u16string line;
    int track;
    long seconds;
    std::u16string title;
};

TEST(TrackLines, ReadsNumberLengthAndTitle)
{
    // Without a parenthesis the length is read from column 1, so 12:34 gives both track 12 and 12
    // * 60 + 34 = 754 seconds. An empty line gives zeros and no title.
    const ReadCase cases[] = {
        { "track_9_untitled", u"9   (04:05)", 9, 245, u"" },
        { "track_10_untitled", u"10  (10:30)", 10, 630, u"" },
        { "track_9_titled", u"9   (04:05) Nine Lives", 9, 245, u"Nine Lives" },
        { "track_10_titled", u"10  (10:30) Ten Years Gone", 10, 630, u"Ten Years Gone" },
        { "untitled_padded_to_52", padded(u"9   (04:05)"), 9, 245, u"" },
        { "titled_padded_to_52", padded(u"10  (10:30) Ten"), 10, 630, u"Ten" },
        { "no_parenthesis_reads_from_column_1", u"12:34", 12, 754, u"" },
        { "parenthesis_further_left", u"7 (01:02)", 7, 62, u"" },
        // The title starts in column 13 and may be 40 characters long: reading stops after
        // column 52, so a full-length title comes back whole.
        { "full_title_read_through_column_52", u"1   (00:10) " + std::u16string(40, u'a') + u"TAIL",
            1, 10, std::u16string(40, u'a') },
        { "empty_line", u"", 0, 0, u"" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrackNumberOf(c.line), c.track);
        EXPECT_EQ(LengthSecondsOf(c.line), c.seconds);
        EXPECT_EQ(TitleOf(c.line), c.title);
    }
}

TEST(TrackLines, TrimsBlanksOnly)
{
    EXPECT_EQ(Trimmed(u"  9   (04:05)  "), u"9   (04:05)");
    EXPECT_EQ(RightTrimmed(u"  9   (04:05)  "), u"  9   (04:05)");
    EXPECT_EQ(Trimmed(u"    "), u"");
    EXPECT_EQ(RightTrimmed(u""), u"");
}

} // namespace
} // namespace vantrak
