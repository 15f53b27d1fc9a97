#pragma once

#include "platform/cdio/audiosink.h"
#include "platform/cdio/playback.h"

#include <memory>
#include <vector>

namespace vantrak {

// Plays by reading the disc's audio sectors and feeding them to an audio sink. The position is
// the start of play plus what the sink has actually played, so it matches what is heard.
class DigitalPlayback final : public Playback {
public:
    explicit DigitalPlayback(std::unique_ptr<AudioSink> sink);
    ~DigitalPlayback() override;

    void prepare() override;
    void attach(DiscSource& source) override;
    void detach() override;
    void start(const PlayPlan& plan) override;
    int stop() override;
    Progress pump() override;
    int pumpIntervalMs() const override;

private:
    // Reads the next run of sectors into m_pending; false when the disc has gone.
    bool readAhead();
    int currentFrame();

    std::unique_ptr<AudioSink> m_sink;
    std::unique_ptr<SectorReader> m_reader;
    PlayPlan m_plan;
    bool m_playing = false;
    int m_frame = 0;
    std::size_t m_segment = 0; // where the next read starts
    int m_nextRead = 0;
    std::vector<char> m_pending; // read but not yet taken by the sink
    std::size_t m_pendingOffset = 0;
    std::int64_t m_writtenFrames = 0;
    std::int64_t m_totalFrames = 0;
};

} // namespace vantrak
