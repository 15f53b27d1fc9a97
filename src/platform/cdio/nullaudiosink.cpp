/*
 * Stands in for a sound device by letting a clock consume what is written. The position is not
 * stored but worked out from an anchor, a frame count paired with the time it was reached.
 * resume() sets the anchor, and write() moves it when the queue has run dry.
 */
#include "platform/cdio/nullaudiosink.h"

#include "platform/cdio/pcm.h"

#include <algorithm>

namespace vantrak {

namespace {

constexpr std::int64_t kMsPerSecond = 1000;

} // namespace

NullAudioSink::NullAudioSink(const Clock& clock, int bufferMs)
    : m_clock(clock)
    , m_bufferFrames(static_cast<std::int64_t>(bufferMs) * kSampleRate / kMsPerSecond)
{
}

bool NullAudioSink::start()
{
    resume(0, 0);
    return true;
}

void NullAudioSink::resume(std::int64_t played, std::int64_t written)
{
    m_started = true;
    m_written = written;
    m_anchorPlayed = played;
    m_anchorMs = m_clock.nowMs();
}

std::int64_t NullAudioSink::playedFrames()
{
    if (!m_started)
        return 0;
    // A clock that steps back holds the position at the anchor.
    const std::int64_t elapsed = std::max<std::int64_t>(m_clock.nowMs() - m_anchorMs, 0);
    // From an anchor of 0, 500 ms at 44100 Hz gives 22050 frames, but never more than were
    // written.
    return std::min(m_written, m_anchorPlayed + elapsed * kSampleRate / kMsPerSecond);
}

std::int64_t NullAudioSink::writableBytes()
{
    if (!m_started)
        return 0;
    const std::int64_t queued = m_written - playedFrames();
    // resume() can bring in a queue longer than the buffer; that counts as no room, not negative
    // room.
    return std::max<std::int64_t>(m_bufferFrames - queued, 0) * kBytesPerSampleFrame;
}

void NullAudioSink::write(std::span<const char> bytes)
{
    if (!m_started)
        return;
    // Run dry: the clock starts consuming again from now.
    if (playedFrames() >= m_written) {
        // Without a new anchor, the idle time would count as playing time and the new frames would
        // seem played at once.
        m_anchorPlayed = m_written;
        m_anchorMs = m_clock.nowMs();
    }
    m_written += static_cast<std::int64_t>(bytes.size()) / kBytesPerSampleFrame;
}

void NullAudioSink::stop()
{
    m_started = false;
    m_written = 0;
    m_anchorPlayed = 0;
}

} // namespace vantrak
