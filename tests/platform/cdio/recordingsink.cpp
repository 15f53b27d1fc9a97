/*
 * Counts every start, even one the inner sink refuses, and appends all written bytes to the shared
 * recording before the null sink gets them.
 */
#include "recordingsink.h"

namespace vantrak::test {

RecordingSink::RecordingSink(const Clock& clock, std::shared_ptr<Recording> recording)
    : m_sink(clock)
    , m_recording(std::move(recording))
{
}

bool RecordingSink::start()
{
    ++m_recording->streams;
    return m_sink.start();
}

void RecordingSink::write(std::span<const char> bytes)
{
    m_recording->bytes.insert(m_recording->bytes.end(), bytes.begin(), bytes.end());
    m_sink.write(bytes);
}

} // namespace vantrak::test
