/*
 * Builds shuffled and reversed track lists. CompletelyRandom and JumbleSelected turn the criteria
 * into a count, a range and a uniqueness flag, and DrawAndPlace does the drawing for both. It
 * first indexes the source by track number, then draws numbers until enough lines are placed. The
 * source lists are only read, and each result is a new list.
 */
#include "programming/randomorders.h"

#include "platform/randomsource.h"
#include "programming/tracklines.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantrak {

namespace {

// Track numbers are read from two columns, so no source line names a track above 99.
constexpr int kHighestTrack = 99;
constexpr int kNoLine = -1;

} // namespace

DrawResult DrawAndPlace(
    std::span<const std::u16string> source, int count, int range, bool unique, RandomSource& random)
{
    const int drawRange = std::max(range, 1);

    // The first source line of each track number: the one a draw of that number copies.
    std::array<int, kHighestTrack + 1> firstLine;
    // The marker cannot be 0, because 0 is a valid line index.
    firstLine.fill(kNoLine);
    int drawable = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const int track = TrackNumberOf(source[i]);
        if (track < 1 || track > kHighestTrack || firstLine[track] != kNoLine)
            continue;
        firstLine[track] = static_cast<int>(i);
        if (track <= drawRange)
            ++drawable;
    }

    // The loop below ends only once target lines are placed, so target must be reachable: zero
    // when no draw can hit, and with unique at most the distinct tracks in range. Asking for 10
    // unique lines from tracks 3, 3 and 5 with range 12 gives 2.
    int target = drawable == 0 ? 0 : std::max(count, 0);
    if (unique)
        target = std::min(target, drawable);

    DrawResult result;
    result.lines.reserve(static_cast<std::size_t>(target));
    std::array<bool, kHighestTrack + 1> placed {};
    while (static_cast<int>(result.lines.size()) < target) {
        const double u = random.next();
        ++result.draws;
        // Written as a negation so that NaN is dropped too.
        if (!(u >= 0 && u < 1))
            continue;
        // With range 12, u = 0.5 gives 7. The bounds test must come before the lookup, since a
        // range above 99 can yield an r beyond firstLine.
        const auto r = static_cast<long long>(std::floor(drawRange * u + 1));
        if (r < 1 || r > kHighestTrack || firstLine[r] == kNoLine)
            continue;
        if (unique && placed[r])
            continue;
        placed[r] = true;
        result.lines.push_back(source[firstLine[r]]);
    }
    return result;
}

TrackLines CompletelyRandom(
    const TrackLines& trackList, RandomCriteria criteria, int discTracks, RandomSource& random)
{
    if (trackList.empty())
        return {};
    const bool duplicates = criteria.result == kCriteriaDuplicates;
    const int count = duplicates ? criteria.count : static_cast<int>(trackList.size());
    return DrawAndPlace(trackList, count, discTracks, criteria.result == kCriteriaUnique, random)
        .lines;
}

TrackLines JumbleSelected(
    const TrackLines& selected, RandomCriteria criteria, int deviceTracks, RandomSource& random)
{
    const bool duplicates = criteria.result == kCriteriaDuplicates;
    const int count = duplicates ? criteria.count : static_cast<int>(selected.size());
    // A list longer than the disc cannot be jumbled without repeats; the dialog warned.
    const bool unique = criteria.result == kCriteriaUnique
        && selected.size() <= static_cast<std::size_t>(std::max(deviceTracks, 0));
    return DrawAndPlace(selected, count, deviceTracks, unique, random).lines;
}

std::optional<Message> NothingToJumble(const TrackLines& selected)
{
    if (!selected.empty())
        return std::nullopt;
    return Message { u"There are no specific selected tracks to jumble!", kMbOk | kMbIconQuestion,
        {} };
}

TrackLines Reversed(const TrackLines& list)
{
    return TrackLines(list.rbegin(), list.rend());
}

} // namespace vantrak
