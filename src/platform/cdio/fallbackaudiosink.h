#pragma once

#include "platform/cdio/audiosink.h"
#include "platform/cdio/nullaudiosink.h"

#include <functional>
#include <memory>
#include <string>

namespace vantrak {

// Told, on the drive's thread, why the sound goes nowhere: once when it first cannot be played,
// and again only after it had been heard once more.
using SoundProblemReport = std::function<void(const std::string& reason)>;

// Plays through the primary sink when it starts, and through a null sink when it cannot (no
// sound server) or breaks while playing, so the position runs on and play still halts. Every
// start tries the primary sink first, so sound comes back with the server.
class FallbackAudioSink final : public AudioSink {
public:
    FallbackAudioSink(std::unique_ptr<AudioSink> primary, std::unique_ptr<NullAudioSink> fallback,
        SoundProblemReport report = {});

    void prepare() override { m_primary->prepare(); }
    bool start() override;
    std::int64_t writableBytes() override;
    void write(std::span<const char> bytes) override;
    std::int64_t playedFrames() override;
    void stop() override;
    bool failed() override { return false; }

    // True while the sound goes nowhere.
    bool onFallback() const { return m_active == m_fallback.get(); }

    // Why the sound cannot be played, for the message the user sees.
    static constexpr const char* kNoServer = "no sound server (PulseAudio or PipeWire) answers";
    static constexpr const char* kServerGone = "the sound server stopped answering while playing";

private:
    AudioSink& active();
    void tell(const std::string& reason);

    std::unique_ptr<AudioSink> m_primary;
    std::unique_ptr<NullAudioSink> m_fallback;
    AudioSink* m_active = nullptr;
    std::int64_t m_written = 0; // sample frames of the current stream
    std::int64_t m_played = 0; // the last count the active sink gave
    SoundProblemReport m_report;
    bool m_told = false; // the user knows the sound goes nowhere
};

} // namespace vantrak
