#pragma once

#include "platform/cdio/audiosink.h"
#include "platform/cdio/nullaudiosink.h"

#include <memory>

namespace vantrak {

// Plays through the primary sink when it starts, and through a null sink when it cannot (no
// sound server) or breaks while playing, so the position runs on and play still halts.
class FallbackAudioSink final : public AudioSink {
public:
    FallbackAudioSink(std::unique_ptr<AudioSink> primary, std::unique_ptr<NullAudioSink> fallback);

    bool start() override;
    std::int64_t writableBytes() override;
    void write(std::span<const char> bytes) override;
    std::int64_t playedFrames() override;
    void stop() override;
    bool failed() override { return false; }

    // True while the sound goes nowhere.
    bool onFallback() const { return m_active == m_fallback.get(); }

private:
    AudioSink& active();

    std::unique_ptr<AudioSink> m_primary;
    std::unique_ptr<NullAudioSink> m_fallback;
    AudioSink* m_active = nullptr;
    std::int64_t m_written = 0; // sample frames of the current stream
    std::int64_t m_played = 0; // the last count the active sink gave
};

} // namespace vantrak
