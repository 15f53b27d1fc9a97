/*
 * Forwards playback to the sink m_active points at, which start() chooses and stop() clears. While
 * the primary plays, writes and position queries go through active(), which checks it for failure
 * first and hands the stream to the null sink if it broke. That handover lasts until the next
 * start().
 */
#include "platform/cdio/fallbackaudiosink.h"

#include "platform/cdio/pcm.h"

namespace vantrak {

FallbackAudioSink::FallbackAudioSink(std::unique_ptr<AudioSink> primary,
    std::unique_ptr<NullAudioSink> fallback, SoundProblemReport report)
    : m_primary(std::move(primary))
    , m_fallback(std::move(fallback))
    , m_report(std::move(report))
{
}

void FallbackAudioSink::tell(const std::string& reason)
{
    if (m_told)
        return;
    m_told = true;
    if (m_report)
        m_report(reason);
}

bool FallbackAudioSink::start()
{
    m_written = 0;
    m_played = 0;
    if (m_primary->start()) {
        m_active = m_primary.get();
        m_told = false; // heard again: a later loss is news
        return true;
    }
    const std::string refusal = m_primary->refusal();
    tell(refusal.empty() ? kNoServer : refusal);
    m_active = m_fallback.get();
    return m_fallback->start();
}

AudioSink& FallbackAudioSink::active()
{
    // What the broken stream had not played yet is lost; the null sink carries on from there.
    if (m_active == m_primary.get() && m_primary->failed()) {
        m_primary->stop();
        // m_played is the count from the last playedFrames() call, since the broken sink is not
        // asked again. Starting there keeps the position from jumping back to zero.
        m_fallback->resume(m_played, m_written);
        m_active = m_fallback.get();
        tell(kServerGone);
    }
    return *m_active;
}

std::int64_t FallbackAudioSink::writableBytes()
{
    return m_active != nullptr ? active().writableBytes() : 0;
}

void FallbackAudioSink::write(std::span<const char> bytes)
{
    if (m_active == nullptr)
        return;
    active().write(bytes);
    // Added only after active() has run: a handover inside it passes the earlier total, and the
    // null sink then counts these bytes itself.
    m_written += static_cast<std::int64_t>(bytes.size()) / kBytesPerSampleFrame;
}

std::int64_t FallbackAudioSink::playedFrames()
{
    if (m_active != nullptr)
        m_played = active().playedFrames();
    // After stop() this still gives the last count, until start() zeroes it.
    return m_played;
}

void FallbackAudioSink::stop()
{
    if (m_active != nullptr)
        m_active->stop();
    m_active = nullptr;
}

} // namespace vantrak
