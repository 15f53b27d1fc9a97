/*
 * Measures the list about to be played and words the answer to whether it fits on a tape.
 * measuredEntries picks the list or range once for both the per-entry lengths and the total, so
 * the two agree. The caller passes the total on to FitMessage or TapeHeading, which do no
 * measuring themselves. Nothing is kept between calls; the tape lengths and wordings come from a
 * constant table and namesFor.
 */
#include "programming/fittotape.h"

#include "platform/val.h"
#include "programming/tracklines.h"
#include "programming/valrounded.h"

#include <algorithm>
#include <array>

namespace vantrak {

namespace {

// The views point at string literals, which live as long as the program, so a Tape can be copied
// or referred to freely.
struct Tape {
    TapeLength length;
    std::u16string_view caption; // the third line of FitCap
    long seconds;
    std::u16string_view text;
};

// Each TapeLength in use needs a row here, because tapeFor dereferences what it finds without a
// check for the end. The seconds are minutes times 60, so 45 minutes gives 2700.
constexpr std::array<Tape, 3> kTapes { {
    { TapeLength::Thirty, u"30 Mi&n", 1800, u"a 30 minute tape!" },
    { TapeLength::FortyFive, u"45 Mi&n", 2700, u"a 45 minute tape!" },
    { TapeLength::Sixty, u"60 Mi&n", 3600, u"a 60 minute tape!" },
} };

struct Names {
    std::u16string_view title; // in the message titles
    std::u16string_view text; // in the message texts
    std::u16string_view heading; // in the dialog heading
};

Names namesFor(SelectionOption option)
{
    switch (option) {
    case SelectionOption::Random:
        return { u"All Random Tracks", u"All Random Tracks", u"Random Tracks" };
    case SelectionOption::Specific:
        return { u"All Selected Tracks", u"All Selected Tracks", u"Selected Tracks" };
    case SelectionOption::TrackRange:
        // The range leaves the switch and gets the names at the end, which also serve as the
        // result for a value with no case.
        break;
    }
    return { u"the Entire Track Range", u"Track Range", u"Range of Tracks" };
}

const Tape& tapeFor(TapeLength length)
{
    return *std::find_if(
        kTapes.begin(), kTapes.end(), [&](const Tape& tape) { return tape.length == length; });
}

// std::to_string yields only ASCII digits and perhaps a minus sign, so each char widens to one
// UTF-16 unit.
std::u16string decimal(long n)
{
    std::u16string text;
    for (char c : std::to_string(n))
        text.push_back(static_cast<char16_t>(c));
    return text;
}

// The entries a measurement walks: the whole list, or the part of TrackList in the range.
std::span<const std::u16string> measuredEntries(const MeasuredList& list)
{
    switch (list.option) {
    case SelectionOption::Random:
        return list.randomTracks;
    case SelectionOption::Specific:
        return list.selected;
    case SelectionOption::TrackRange:
        break;
    }
    const long size = static_cast<long>(list.trackList.size());
    // The box texts count tracks from 1, the span from 0. From 3 to 5 in a list of 12 gives first
    // 2 and last 4, so three entries. A From of 0 is raised to index 0, and a To of 99 is cut to
    // index 11.
    const long first = std::max(ValRounded(list.fromTrackText) - 1, 0L);
    const long last = std::min(ValRounded(list.toTrackText) - 1, size - 1);
    // Catches a reversed range, a From past the end, and an empty list, where last is -1. Without
    // it subspan would get a start or count outside the list.
    if (first > last)
        return {};
    return list.trackList.subspan(first, last - first + 1);
}

} // namespace

std::u16string FitCaption(TapeLength length)
{
    return u"Fit\r\nto\r\n" + std::u16string(tapeFor(length).caption) + u"\r\nTape?";
}

// The result has one value per measured entry in playing order, so its sum equals ListTotal for
// the same list.
std::vector<long> TapeSecondsOf(const MeasuredList& list)
{
    std::vector<long> seconds;
    const auto entries = measuredEntries(list);
    seconds.reserve(entries.size());
    for (const auto& line : entries)
        seconds.push_back(LengthSecondsOf(line));
    return seconds;
}

long ListTotal(const MeasuredList& list)
{
    long total = 0;
    for (const auto& line : measuredEntries(list))
        total += LengthSecondsOf(line);
    return total;
}

Message FitMessage(SelectionOption option, long totalSeconds, std::optional<TapeLength> length)
{
    const Names names = namesFor(option);
    // Points into the constant table, so it stays valid; null stands for no chosen length.
    const Tape* tape = length ? &tapeFor(*length) : nullptr;
    const long tapeSeconds = tape ? tape->seconds : 0;
    const std::u16string tapeText(tape ? tape->text : std::u16string_view {});

    // An exact match counts as fitting, with 0 minutes 0 seconds left. A total of 2830 against
    // 2700 misses by 130, worded as 2 minutes 10 seconds. Without a tape, a total above 0 does not
    // fit.
    if (totalSeconds > tapeSeconds) {
        const long missing = totalSeconds - tapeSeconds;
        return Message {
            u"Your total " + std::u16string(names.text) + u" WILL NOT FIT on " + tapeText
                + u"\n\nYou need to remove at least " + decimal(missing / 60) + u" minutes "
                + decimal(missing % 60)
                + u" seconds worth of selections from the appropriate lisbox!",
            kMbOk | kMbIconInformation,
            u"Vantrak - SORRY, your " + std::u16string(names.title) + u" WON'T FIT on " + tapeText
                + u"!",
        };
    }
    // Cannot be negative here, as the larger totals have returned above. A total of 2500 on 2700
    // leaves 200, worded as 3 MINUTES 20 SECONDS.
    const long left = tapeSeconds - totalSeconds;
    return Message {
        u"ALL of your chosen " + std::u16string(names.text) + u" WILL FIT on " + tapeText
            + u"\n\nA-N-D...you STILL HAVE " + decimal(left / 60) + u" MINUTES "
            + decimal(left % 60)
            + u" SECONDS WORTH OF TAPE TIME LEFT which you can fill with more selections!",
        kMbOk | kMbIconInformation,
        u"Vantrak - YES, " + std::u16string(names.title) + u" WILL FIT on " + tapeText + u"!!",
    };
}

// Minutes are not carried into hours and seconds are not padded: 3725 reads "62 Minutes, 5
// Seconds".
std::u16string TapeHeading(SelectionOption option, long totalSeconds)
{
    return u"Your " + std::u16string(namesFor(option).heading) + u" now total approximately: \n"
        + decimal(totalSeconds / 60) + u" Minutes, " + decimal(totalSeconds % 60)
        + u" Seconds!\n\nChoose a tape length:";
}

} // namespace vantrak
