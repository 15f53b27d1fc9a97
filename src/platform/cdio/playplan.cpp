/*
 * Works out which audio stretches a play command covers, and turns a count of played frames back
 * into a disc position. planPlay clips each audio track to the asked range; frameAt and runEndAt
 * then use up the played count segment by segment. Gaps between segments take no play time.
 */
#include "platform/cdio/playplan.h"

#include <algorithm>

namespace vantrak {

int PlayPlan::totalFrames() const
{
    int total = 0;
    for (const PlaySegment& segment : segments)
        total += segment.endFrame - segment.startFrame;
    return total;
}

int PlayPlan::frameAt(std::int64_t played) const
{
    // With segments [150, 250) and [400, 500), 120 played frames leave 20 after the first segment,
    // giving 420. A negative count gives the first segment's start.
    for (const PlaySegment& segment : segments) {
        const int length = segment.endFrame - segment.startFrame;
        if (played < length)
            return segment.startFrame + static_cast<int>(std::max<std::int64_t>(played, 0));
        played -= length;
    }
    return endFrame;
}

int PlayPlan::runEndAt(std::int64_t played) const
{
    for (const PlaySegment& segment : segments) {
        const int length = segment.endFrame - segment.startFrame;
        if (played < length)
            return segment.endFrame;
        played -= length;
    }
    return endFrame;
}

std::optional<PlayPlan> planPlay(const DiscContents& disc, int fromFrame, int toFrame)
{
    if (disc.tracks.empty())
        return std::nullopt;
    const int from = std::max(fromFrame, disc.tracks.front().startFrame);
    const int to = std::min(toFrame, disc.leadOutFrame);
    if (to <= from)
        return std::nullopt;

    PlayPlan plan;
    plan.endFrame = to;
    for (const DiscTrack& track : disc.tracks) {
        if (!track.audio)
            continue;
        const int start = std::max(from, track.startFrame);
        const int end = std::min(to, track.startFrame + track.lengthFrames);
        if (start >= end)
            continue;
        // Neighbouring audio tracks play as one run, as on the disc.
        if (!plan.segments.empty() && plan.segments.back().endFrame == start)
            plan.segments.back().endFrame = end;
        else
            plan.segments.push_back({ start, end });
    }
    // A range with only data tracks gives a plan without segments, not nullopt; frameAt then
    // answers endFrame at once.
    return plan;
}

} // namespace vantrak
