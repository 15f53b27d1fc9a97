/*
 * Turns the counter's time display mode into what the user sees. A mode selects a row of a
 * constant table, a way to work out the seconds, and its neighbours in a closed cycle. No state is
 * kept, so the caller passes in the mode, the track and the lengths on each call. The status and
 * caption helpers likewise only choose or join texts.
 */
#include "player/readoutrules.h"

#include <array>

namespace vantrak {

namespace {

// Rows stand in mode order, because TimeModeLookOf indexes by mode - 1 and does not compare the
// mode field.
constexpr std::array<TimeModeLook, 4> kLooks { {
    { kElapsedOverall, QLatin1String("Elapsed Time Overall:"), 75, 1, QLatin1String(" (ETO)") },
    { kElapsedTrack, QLatin1String("Elapsed Track Time:"), 95, 0, QLatin1String(" (ETPT)") },
    { kRemainingOverall, QLatin1String("Remaining Time Overall:"), 0, 4, QLatin1String(" (RTO)") },
    { kRemainingTrack, QLatin1String("Remaining Track Time:"), 75, 3, QLatin1String(" (RTPT)") },
} };

bool isMode(int mode)
{
    return mode >= kElapsedOverall && mode <= kRemainingTrack;
}

// The lengths of the tracks before `track`.
long secondsBefore(int track, std::span<const long> trackSeconds)
{
    long sum = 0;
    // With lengths 200, 180 and 240, track 3 gives 380. Track 0 or 1 gives 0, and a track past the
    // end adds up just the lengths there are.
    for (int i = 0; i < track - 1 && i < static_cast<int>(trackSeconds.size()); ++i)
        sum += trackSeconds[static_cast<std::size_t>(i)];
    return sum;
}

} // namespace

const TimeModeLook& TimeModeLookOf(int mode)
{
    return kLooks[static_cast<std::size_t>(isMode(mode) ? mode - 1 : 0)];
}

int NextTimeDisplayMode(int mode)
{
    return isMode(mode) && mode < kRemainingTrack ? mode + 1 : kElapsedOverall;
}

int PreviousTimeDisplayMode(int mode)
{
    return isMode(mode) && mode > kElapsedOverall ? mode - 1 : kRemainingTrack;
}

long CounterSeconds(int mode, int currentTrack, std::span<const long> trackSeconds,
    long discTotalSeconds, int secondsIntoTrack, long trackLengthSeconds)
{
    switch (mode) {
    case kElapsedTrack:
        return secondsIntoTrack;
    case kRemainingOverall:
        // With a total of 620 and 380 seconds before the track, 50 seconds into it leaves 190.
        return discTotalSeconds - (secondsBefore(currentTrack, trackSeconds) + secondsIntoTrack);
    case kRemainingTrack: {
        const long remaining = trackLengthSeconds - secondsIntoTrack;
        return remaining <= 0 ? 0 : remaining;
    }
    default:
        return secondsBefore(currentTrack, trackSeconds) + secondsIntoTrack;
    }
}

QLatin1String PlayingStatusText(bool programmeActive, bool randomProgramme, bool rangeActive)
{
    // A programme wins over a range, and randomProgramme counts only while a programme is active.
    if (programmeActive)
        return randomProgramme ? kStatusPlayingRandom : kStatusPlayingSpecific;
    return rangeActive ? kStatusPlayingRange : kStatusPlaying;
}

QLatin1String HaltedStatusText(bool paused)
{
    return paused ? kStatusPaused : kStatusStopped;
}

QString MinimisedCaption(const QString& currentTrack, const QString& counter, int mode)
{
    return QStringLiteral("Vantrak\nT:") + currentTrack.trimmed() + QStringLiteral("--") + counter
        + TimeModeLookOf(mode).iconSuffix;
}

} // namespace vantrak
