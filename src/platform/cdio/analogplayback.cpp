/*
 * Plays a plan through the drive's own analog output and follows it by polling. attach() must come
 * before start(), which sends the first segment; each pump() then reads the drive's report to
 * track the head, send the next segment or declare the end. playingOnArrival() instead adopts a
 * play already running, as a plan of one segment. m_frame keeps the last known place once playing
 * ends.
 */
#include "platform/cdio/analogplayback.h"

#include "platform/cdio/cdioanalogcontrol.h"

#include <algorithm>

namespace vantrak {

namespace {

constexpr int kPumpIntervalMs = 200;
// A drive may still report its last play as completed for a moment after a new play command.
constexpr int kStartGracePolls = 5;
// A drive that stops answering for this long has gone away.
constexpr int kSilentPollsGone = 3;

} // namespace

AnalogPlayback::AnalogPlayback(ControlFactory factory)
    : m_factory(std::move(factory))
{
    if (!m_factory)
        m_factory = [](CdIo_t* cdio) { return std::make_unique<CdioAnalogControl>(cdio); };
}

void AnalogPlayback::attach(DiscSource& source)
{
    m_control = m_factory(source.cdio());
}

void AnalogPlayback::detach()
{
    // The drive is stopped first, because stop() still needs the control.
    stop();
    m_control.reset();
}

int AnalogPlayback::pumpIntervalMs() const
{
    return kPumpIntervalMs;
}

void AnalogPlayback::start(const PlayPlan& plan)
{
    m_plan = plan;
    m_segment = 0;
    m_foreign = false;
    m_playing = m_control && !plan.segments.empty();
    m_frame = plan.frameAt(0);
    if (m_playing)
        startSegment();
}

void AnalogPlayback::startSegment()
{
    const PlaySegment& segment = m_plan.segments[m_segment];
    m_frame = segment.startFrame;
    m_sawPlaying = false;
    m_quietPolls = 0;
    m_silentPolls = 0;
    if (!m_control->play(segment.startFrame, segment.endFrame))
        m_playing = false;
}

int AnalogPlayback::stop()
{
    if (!m_playing)
        return m_frame;
    // The position is asked for before the stop; without a Playing report, the frame from the last
    // poll stands.
    if (const auto report = m_control->report();
        report && report->status == AnalogControl::Status::Playing)
        m_frame = report->frame;
    m_control->stop();
    m_playing = false;
    return m_frame;
}

Playback::Progress AnalogPlayback::finish(int frame)
{
    m_playing = false;
    m_frame = frame;
    return { m_frame, false, false, false };
}

Playback::Progress AnalogPlayback::pump()
{
    if (!m_playing)
        return { m_frame, false, false, false };

    const auto report = m_control->report();
    if (!report) {
        // Two unanswered polls in a row are passed off as still playing, and the third reports the
        // drive gone. Any answer resets the count.
        if (++m_silentPolls < kSilentPollsGone)
            return { m_frame, true, false, false };
        m_playing = false;
        return { m_frame, false, true, false };
    }
    m_silentPolls = 0;

    const PlaySegment& segment = m_plan.segments[m_segment];
    if (report->status == AnalogControl::Status::Playing
        || report->status == AnalogControl::Status::Paused) {
        m_sawPlaying = true;
        m_frame = std::clamp(report->frame, segment.startFrame, segment.endFrame);
        const bool moving = report->status == AnalogControl::Status::Playing;
        return { m_frame, true, false, false, moving ? segment.endFrame : 0 };
    }
    // Until the segment has been seen playing, four quiet polls are put down to a late start; the
    // fifth counts as its end. Once it has been seen, the first quiet poll ends it.
    if (!m_sawPlaying && ++m_quietPolls < kStartGracePolls)
        return { m_frame, true, false, false };

    // The drive has played this run to its end; a play it was found doing ends where it says.
    if (m_foreign)
        return finish(std::clamp(report->frame, segment.startFrame, segment.endFrame));
    if (++m_segment < m_plan.segments.size()) {
        startSegment();
        // m_playing is already false here if the drive refused the new segment.
        return { m_frame, m_playing, false, false };
    }
    return finish(m_plan.endFrame);
}

std::optional<int> AnalogPlayback::playingOnArrival(const DiscContents& disc)
{
    if (!m_control)
        return std::nullopt;
    const auto report = m_control->report();
    if (!report || report->status != AnalogControl::Status::Playing)
        return std::nullopt;
    m_plan = PlayPlan { { { report->frame, disc.leadOutFrame } }, disc.leadOutFrame };
    m_segment = 0;
    m_foreign = true;
    m_playing = true;
    // The play has been seen running, so the first quiet poll ends it without the start grace.
    m_sawPlaying = true;
    m_silentPolls = 0;
    m_frame = report->frame;
    return m_frame;
}

} // namespace vantrak
