#include "platform/cdio/qtaudio/qtaudiosink.h"

#include "platform/cdio/pcm.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace vantrak {

namespace {

// Deep enough to ride over a slow read, shallow enough that a new play is heard at once.
constexpr int kBufferMs = 500;
constexpr qsizetype kBufferBytes = kBufferMs * kSampleRate / 1000 * kBytesPerSampleFrame;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

QAudioFormat cdAudioFormat()
{
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

QtAudioSink::QtAudioSink(QAudioDevice device)
    : m_device(std::move(device))
{
}

QtAudioSink::~QtAudioSink() = default;

namespace {

// An underrun only says the stream ran dry (as it does at every stop); these mean the
// stream itself is gone.
bool Broken(QAudio::Error error)
{
    return error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError;
}

} // namespace

bool QtAudioSink::start()
{
    // A stream the server broke stays broken, and a server that was missing may be back:
    // start afresh on the default output then.
    if (m_broken || (m_sink && Broken(m_sink->error()))) {
        m_sink.reset();
        m_device = QMediaDevices::defaultAudioOutput();
        m_broken = false;
    }
    if (m_device.isNull())
        m_device = QMediaDevices::defaultAudioOutput();
    if (m_device.isNull())
        return false;
    if (!m_sink)
        m_sink = std::make_unique<QAudioSink>(m_device, cdAudioFormat());
    // Asked for again on every start: the Qt sink keeps the size the server granted last time,
    // and PulseAudio grants less than asked (its own latency off), so each restart would
    // shrink the buffer until it no longer lasts from one pump to the next.
    m_sink->setBufferSize(kBufferBytes);
    m_io = m_sink->start();
    // Without a sound server the start ends at once, stopped with an error.
    if (m_io == nullptr || m_sink->state() == QAudio::StoppedState) {
        m_io = nullptr;
        return false;
    }
    return true;
}

std::int64_t QtAudioSink::writableBytes()
{
    if (m_io == nullptr)
        return 0;
    const std::int64_t free = m_sink->bytesFree();
    return free - free % kBytesPerSampleFrame;
}

void QtAudioSink::write(std::span<const char> bytes)
{
    if (m_io != nullptr)
        m_io->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::int64_t QtAudioSink::playedFrames()
{
    if (m_io == nullptr)
        return 0;
    return m_sink->processedUSecs() * kSampleRate / kMicrosecondsPerSecond;
}

void QtAudioSink::stop()
{
    if (m_sink)
        m_sink->stop();
    m_io = nullptr;
}

bool QtAudioSink::failed()
{
    if (m_io != nullptr && m_sink->state() == QAudio::StoppedState && Broken(m_sink->error()))
        m_broken = true;
    return m_broken;
}

} // namespace vantrak
