#pragma once

#include "platform/cdio/pcm.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace vantrak::test {

// Records a PulseAudio sink's monitor with parec, as CD audio, from the moment it starts.
class MonitorRecorder final {
public:
    // False when parec cannot be started.
    bool start(const std::string& sink);
    ~MonitorRecorder();

    // Waits until at least `samples` interleaved samples have come, or the timeout passes.
    bool waitFor(std::size_t samples, std::chrono::milliseconds timeout);
    // Waits for the next piece of sound to come, or the timeout to pass.
    void waitForMore(std::chrono::milliseconds timeout);
    std::size_t received();
    Pcm stop();

private:
    void readAll(int fd);

    pid_t m_parec = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<char> m_bytes;
    bool m_ended = false;
};

} // namespace vantrak::test
