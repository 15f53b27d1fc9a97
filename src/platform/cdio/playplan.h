#pragma once

#include "platform/drive.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrak {

// One stretch of audio sectors, [startFrame, endFrame) in absolute frames.
struct PlaySegment {
    int startFrame = 0;
    int endFrame = 0;
};

// What a play command plays: the audio between its from and to, with data tracks left out.
struct PlayPlan {
    std::vector<PlaySegment> segments;
    int endFrame = 0; // where the drive halts: `to`, or the end of the disc

    int totalFrames() const;
    // The disc position after `played` frames of the plan: inside a segment, or endFrame once
    // everything has been played.
    int frameAt(std::int64_t played) const;
    // The end of the segment that position is in (endFrame once everything has been played).
    int runEndAt(std::int64_t played) const;
};

// The plan of play(from, to) on a disc: to beyond the last track means the end of the disc.
// Nothing when the range is empty (to at or before from, or from past the end of the disc).
std::optional<PlayPlan> planPlay(const DiscContents& disc, int fromFrame, int toFrame);

} // namespace vantrak
