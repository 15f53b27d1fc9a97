#pragma once

#include "platform/cdio/audiosink.h"

#include <QAudioDevice>
#include <memory>

class QAudioSink;
class QIODevice;

namespace vantrak {

// Qt Multimedia's audio output (PulseAudio, PipeWire or ALSA underneath). The QAudioSink is
// made on first start(), so that it lives on the drive's thread.
class QtAudioSink final : public AudioSink {
public:
    explicit QtAudioSink(QAudioDevice device);
    ~QtAudioSink() override;
    QtAudioSink(const QtAudioSink&) = delete;
    QtAudioSink& operator=(const QtAudioSink&) = delete;

    bool start() override;
    std::int64_t writableBytes() override;
    void write(std::span<const char> bytes) override;
    std::int64_t playedFrames() override;
    void stop() override;
    bool failed() override;

private:
    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_io = nullptr; // owned by m_sink while started
    bool m_broken = false; // the server broke the stream: the next start begins afresh
};

} // namespace vantrak
