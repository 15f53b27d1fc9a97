#pragma once

#include "platform/message.h"
#include "programming/tracklist.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vantrak {

class RandomSource;

// RandomCriteriaResult.
constexpr int kCriteriaDuplicates = -1;
constexpr int kCriteriaUnique = 0;
constexpr int kCriteriaCancelled = 2;

struct DrawResult {
    TrackLines lines;
    std::int64_t draws = 0; // values taken from the source, lost draws included
};

// The draw-and-place loop: draws r uniform over 1..range (range below 1 draws 1 only, as the
// draw r = int(range * u + 1) gives) and appends the first source line whose track number is
// r, until `count` lines are placed. With `unique`, a track already placed is drawn again.
// Matching goes by track number alone: every distinct track of the source is equally likely,
// however often the source repeats it.
//
// The loop always ends. A draw can only ever place a distinct track of the source that lies
// in the draw range; when there are none, nothing is placed, and with `unique` the loop
// stops once each of them is placed, even if that is short of `count`.
DrawResult DrawAndPlace(std::span<const std::u16string> source, int count, int range, bool unique,
    RandomSource& random);

struct RandomCriteria {
    int result = kCriteriaUnique; // kCriteriaUnique or kCriteriaDuplicates
    int count = 0; // RandomCount, used with duplicates
};

// Completely Random: tracks of the disc. discTracks is the numeric value of the track-count
// readout. An empty TrackList gives an empty list.
TrackLines CompletelyRandom(
    const TrackLines& trackList, RandomCriteria criteria, int discTracks, RandomSource& random);

// Jumble Selected: entries of Selected. deviceTracks is the device's number of tracks; a
// Selected list longer than the disc is jumbled with repeats even when unique was asked for.
TrackLines JumbleSelected(
    const TrackLines& selected, RandomCriteria criteria, int deviceTracks, RandomSource& random);

// Jumble Selected and Reverse All Selected refuse an empty Selected list with this message.
std::optional<Message> NothingToJumble(const TrackLines& selected);

// Reverse Track Order (of TrackList) and Reverse All Selected (of Selected): the list from
// its last entry to its first. Both then set PlaySelected to kPlayRandomCaption and enable it.
TrackLines Reversed(const TrackLines& list);

} // namespace vantrak
