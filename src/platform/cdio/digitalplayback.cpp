/*
 * Turns a play plan into sound by moving sectors from the disc's reader through a pending buffer
 * into the sink. start() resets the read position and the counters, and repeated pump() calls then
 * top up the sink until it has no room, the plan is read to its end or the read limit is reached.
 * Reading runs ahead of hearing: m_segment and m_nextRead follow the disc, while the reported
 * frame comes from the sink's played count. attach() must come before start(), or there is no
 * reader and nothing plays.
 */
#include "platform/cdio/digitalplayback.h"

#include "platform/cdio/pcm.h"

#include <algorithm>

namespace vantrak {

namespace {

// Sectors per read: 16 are about a fifth of a second.
constexpr int kReadSectors = 16;
// Reads per pump, so that a command waits at most this long behind a fast image.
constexpr int kMaxReadsPerPump = 10;
constexpr int kPumpIntervalMs = 100;
// A sink's count may end a few frames short of what was written (microsecond rounding).
constexpr std::int64_t kEndSlackFrames = 4;

} // namespace

DigitalPlayback::DigitalPlayback(std::unique_ptr<AudioSink> sink)
    : m_sink(std::move(sink))
{
}

DigitalPlayback::~DigitalPlayback()
{
    m_sink->stop();
}

void DigitalPlayback::prepare()
{
    m_sink->prepare();
}

void DigitalPlayback::attach(DiscSource& source)
{
    m_reader = source.makeReader();
}

void DigitalPlayback::detach()
{
    stop();
    m_reader.reset();
}

int DigitalPlayback::pumpIntervalMs() const
{
    return kPumpIntervalMs;
}

void DigitalPlayback::start(const PlayPlan& plan)
{
    m_sink->stop();
    m_plan = plan;
    m_segment = 0;
    m_nextRead = plan.segments.empty() ? plan.endFrame : plan.segments.front().startFrame;
    m_pending.clear();
    m_pendingOffset = 0;
    m_writtenFrames = 0;
    // The plan counts sectors, the sink sample frames: 100 sectors of CD audio are 58,800 sample
    // frames.
    m_totalFrames = static_cast<std::int64_t>(plan.totalFrames()) * kSampleFramesPerSector;
    m_frame = plan.frameAt(0);
    // The sink is started last, and only when there is a reader and something to play. Otherwise
    // the position goes to the plan's end, and the next pump() reports play as over.
    m_playing = m_reader && m_totalFrames > 0 && m_sink->start();
    if (!m_playing)
        m_frame = plan.endFrame;
}

int DigitalPlayback::stop()
{
    if (m_playing) {
        // The position is taken from the sink before it is stopped. A second stop() just returns
        // the same frame.
        m_frame = currentFrame();
        m_sink->stop();
        m_playing = false;
    }
    return m_frame;
}

int DigitalPlayback::currentFrame()
{
    return m_plan.frameAt(m_sink->playedFrames() / kSampleFramesPerSector);
}

bool DigitalPlayback::readAhead()
{
    const PlaySegment& segment = m_plan.segments[m_segment];
    // A read never crosses a segment's end: a segment from 100 to 140 is read as 16, 16 and 8
    // sectors.
    const int count = std::min(kReadSectors, segment.endFrame - m_nextRead);
    m_pending.resize(static_cast<std::size_t>(count) * kSectorBytes);
    m_pendingOffset = 0;
    if (!m_reader->read(m_nextRead, count, m_pending))
        return false;
    m_nextRead += count;
    // After the last segment m_segment equals the number of segments, which pump() takes as
    // nothing left to read.
    if (m_nextRead >= segment.endFrame && ++m_segment < m_plan.segments.size())
        m_nextRead = m_plan.segments[m_segment].startFrame;
    return true;
}

Playback::Progress DigitalPlayback::pump()
{
    if (!m_playing)
        return { m_frame, false, false, false };

    bool moreDue = false;
    int reads = 0;
    for (;;) {
        if (m_pendingOffset < m_pending.size()) {
            const std::int64_t room = m_sink->writableBytes();
            const auto take = static_cast<std::size_t>(std::min<std::int64_t>(
                room, static_cast<std::int64_t>(m_pending.size() - m_pendingOffset)));
            if (take == 0)
                break;
            m_sink->write(std::span<const char>(m_pending).subspan(m_pendingOffset, take));
            m_pendingOffset += take;
            // Counts whole sample frames, so the sink's room must be a multiple of one; a lost
            // remainder would keep the total from being reached.
            m_writtenFrames += static_cast<std::int64_t>(take) / kBytesPerSampleFrame;
            continue;
        }
        if (m_segment >= m_plan.segments.size())
            break;
        if (reads == kMaxReadsPerPump) {
            moreDue = true;
            break;
        }
        ++reads;
        if (!readAhead()) {
            m_frame = currentFrame();
            m_sink->stop();
            m_playing = false;
            return { m_frame, false, true, false, 0, m_reader->problem() };
        }
    }

    const std::int64_t played = m_sink->playedFrames();
    // Both tests are needed: a sink that merely ran dry has not had the whole plan yet. With
    // 58,800 frames in all, play ends once 58,796 have been heard.
    if (m_writtenFrames == m_totalFrames && played + kEndSlackFrames >= m_totalFrames) {
        m_sink->stop();
        m_playing = false;
        m_frame = m_plan.endFrame;
        return { m_frame, false, false, false };
    }
    m_frame = m_plan.frameAt(played / kSampleFramesPerSector);
    return { m_frame, true, false, moreDue, m_plan.runEndAt(played / kSampleFramesPerSector) };
}

} // namespace vantrak
