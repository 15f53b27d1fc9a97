/*
 * Runs parec as a child process and gathers what it prints. start() connects the child's standard
 * output to a pipe, and a reader thread appends the bytes to a buffer guarded by the mutex, waking
 * the waiting calls. stop() ends the child first, which ends the pipe and lets the thread finish.
 */
#include "monitorrecorder.h"

#include "toneanalysis.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrak::test {

bool MonitorRecorder::start(const std::string& sink)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string device = "--device=" + sink + ".monitor";
    std::vector<std::string> arguments = { "parec", device, "--format=s16le", "--rate=44100",
        "--channels=2", "--raw", "--latency-msec=10" };
    // These pointers lead into the strings of arguments, which must stay unchanged until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&m_parec, "parec", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end left open, the reader would never see the end of the stream and stop() would
    // hang in join().
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        m_parec = -1;
        return false;
    }
    m_reader = std::thread([this, fd = pipeEnds[0]] { readAll(fd); });
    return true;
}

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

void MonitorRecorder::readAll(int fd)
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0)
            break;
        const std::lock_guard lock(m_mutex);
        m_bytes.insert(m_bytes.end(), buffer, buffer + count);
        m_arrived.notify_all();
    }
    close(fd);
    const std::lock_guard lock(m_mutex);
    // Wakes waiters at once when the stream ends, instead of leaving them to their timeout.
    m_ended = true;
    m_arrived.notify_all();
}

bool MonitorRecorder::waitFor(std::size_t samples, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, timeout, [&] {
        // A sample is two bytes, so one second of stereo is 88200 samples.
        return m_ended || m_bytes.size() / 2 >= samples;
    }) && m_bytes.size() / 2 >= samples;
}

void MonitorRecorder::waitForMore(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    const std::size_t before = m_bytes.size();
    m_arrived.wait_for(lock, timeout, [&] { return m_ended || m_bytes.size() > before; });
}

std::size_t MonitorRecorder::received()
{
    const std::lock_guard lock(m_mutex);
    return m_bytes.size() / 2;
}

Pcm MonitorRecorder::stop()
{
    if (m_parec > 0) {
        kill(m_parec, SIGTERM);
        waitpid(m_parec, nullptr, 0);
        // Makes a second call, such as the destructor's, skip the child already reaped.
        m_parec = -1;
    }
    if (m_reader.joinable())
        m_reader.join();
    const std::lock_guard lock(m_mutex);
    return samplesOf(m_bytes);
}

} // namespace vantrak::test
