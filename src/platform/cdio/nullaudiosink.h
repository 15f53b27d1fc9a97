#pragma once

#include "platform/cdio/audiosink.h"
#include "platform/clock.h"

namespace vantrak {

// A sink without a sound device: it takes samples as far as its buffer reaches and consumes
// them at the pace of a clock, so with no sound server (or with a manual clock in tests)
// position and halting behave as with a real one. Time during which it had nothing to play is
// lost, as on a real device.
class NullAudioSink final : public AudioSink {
public:
    static constexpr int kDefaultBufferMs = 500;

    explicit NullAudioSink(const Clock& clock, int bufferMs = kDefaultBufferMs);

    bool start() override;
    std::int64_t writableBytes() override;
    void write(std::span<const char> bytes) override;
    std::int64_t playedFrames() override;
    void stop() override;
    bool failed() override { return false; }

    // Takes over a stream another sink was playing: `played` of its `written` frames heard.
    void resume(std::int64_t played, std::int64_t written);

private:
    const Clock& m_clock;
    std::int64_t m_bufferFrames;
    bool m_started = false;
    std::int64_t m_written = 0;
    std::int64_t m_anchorMs = 0; // when the frames up to m_anchorPlayed had been heard
    std::int64_t m_anchorPlayed = 0;
};

} // namespace vantrak
