#pragma once

#include "platform/cdio/nullaudiosink.h"

#include <memory>
#include <vector>

namespace vantrak::test {

// Everything a sink was given. Read it after CdioDrive::sync(), which orders it after the
// drive thread's writes.
struct Recording {
    std::vector<char> bytes;
    int streams = 0;
};

// A null sink that keeps a copy of what it was given to play.
class RecordingSink final : public AudioSink {
public:
    RecordingSink(const Clock& clock, std::shared_ptr<Recording> recording);

    bool start() override;
    std::int64_t writableBytes() override { return m_sink.writableBytes(); }
    void write(std::span<const char> bytes) override;
    std::int64_t playedFrames() override { return m_sink.playedFrames(); }
    void stop() override { m_sink.stop(); }
    bool failed() override { return false; }

private:
    NullAudioSink m_sink;
    std::shared_ptr<Recording> m_recording;
};

} // namespace vantrak::test
