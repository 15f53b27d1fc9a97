/*
 * Checks how a title is written into the text line of a track, first on single lines and then on
 * the list of all tracks together with a selected programme. A line is the track number padded to
 * four characters, the length in parentheses, then a blank and the title. Rewritten lines are read
 * back through the number, length and title functions, so writing and reading have to agree.
 */
#include "catalogue/tracktitles.h"
#include "platform/trimmed.h"
#include "programming/tracklines.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using Texts = std::vector<std::u16string>;

TEST(TrackTitles, TheCaptionNamesTheTrack)
{
    EXPECT_EQ(TitlesCaption(1), u"Title for Track 1");
    EXPECT_EQ(TitlesCaption(10), u"Title for Track 10");
}

TEST(TrackTitles, ALineKeepsItsElevenCharactersAndTakesTheTitle)
{
    const std::u16string forty(40, u'x');
    // Held here: a view of a temporary in the table would dangle.
    const std::u16string fortyLine = u"3   (04:05) " + forty;
    struct Case {
        const char* name;
        std::u16string_view line;
        std::u16string_view title;
        std::u16string_view result;
    };
    // A title of blanks removes the old one but leaves the separating blank, so the emptied line
    // has 12 characters, not 11.
    const Case cases[] = {
        { "untitled", u"7   (03:45)", u"Take Five", u"7   (03:45) Take Five" },
        { "retitled", u"7   (03:45) Old Name", u" New Name ", u"7   (03:45) New Name" },
        { "emptied", u"7   (03:45) Old Name", u"   ", u"7   (03:45) " },
        { "two_digits", u"10  (12:01)", u"Ten", u"10  (12:01) Ten" },
        { "forty_characters", u"3   (04:05)", forty, fortyLine },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string line = RetitledLine(c.line, c.title);
        EXPECT_EQ(line, c.result);
        // The reading rules give the same track and length, and the title back.
        EXPECT_EQ(TrackNumberOf(line), TrackNumberOf(c.line));
        EXPECT_EQ(LengthSecondsOf(line), LengthSecondsOf(c.line));
        EXPECT_EQ(TitleOf(line), Trimmed(c.title));
    }
    // 11 characters of number and length, one blank and 40 of title make 52; the title is not cut.
    EXPECT_EQ(RetitledLine(u"3   (04:05)", forty).size(), 52u);
}

TEST(TrackTitles, EveryProgrammeLineOfTheTrackTakesTheTitle)
{
    Texts all { u"1   (03:00)", u"2   (04:00) Old", u"3   (05:00)" };
    Texts selected { u"2   (04:00) Old", u"1   (03:00)", u"2   (04:00) Old", u"2   (04:00) Old",
        u"12  (04:00)" };
    // The index counts from 0, so 1 means track 2. All three of its programme lines change, while
    // track 12, with the same length, does not.
    RetitleTrack(all, selected, 1, u"New");
    EXPECT_EQ(all, (Texts { u"1   (03:00)", u"2   (04:00) New", u"3   (05:00)" }));
    EXPECT_EQ(selected,
        (Texts { u"2   (04:00) New", u"1   (03:00)", u"2   (04:00) New", u"2   (04:00) New",
            u"12  (04:00)" }));
}

TEST(TrackTitles, TheTenthLineOfATwelveTrackDiscKeepsItsTwoDigitPrefix)
{
    Texts all;
    // Each track lasts as many minutes as its number, so track 10 reads "10  (10:00)".
    for (int track = 1; track <= 12; ++track)
        all.push_back(MakeTrackLine(track, 60L * track));
    Texts selected { all[9], all[0], u"1   (10:00)" };
    RetitleTrack(all, selected, 9, u"Tenth");
    EXPECT_EQ(all[9], u"10  (10:00) Tenth");
    EXPECT_EQ(all[0], u"1   (01:00)");
    // Track 1 of the same length as track 10 is another track.
    EXPECT_EQ(selected, (Texts { u"10  (10:00) Tenth", u"1   (01:00)", u"1   (10:00)" }));
}

TEST(TrackTitles, AnIndexOutsideTheListChangesNothing)
{
    Texts all { u"1   (03:00)" };
    Texts selected { u"1   (03:00)" };
    // The list has one line, so 0 is the only valid index and these two lie directly on either
    // side of it.
    for (const int index : { -1, 1 }) {
        SCOPED_TRACE(index);
        RetitleTrack(all, selected, index, u"X");
        EXPECT_EQ(all, (Texts { u"1   (03:00)" }));
        EXPECT_EQ(selected, (Texts { u"1   (03:00)" }));
    }
}

} // namespace
} // namespace vantrak
