// How playing sounds through PulseAudio: the time from play() to the first audio in the
// sink's monitor, from stop() to silence there, and how far the drive's position is from the
// audio recorded over a long track. Needs a sound server: the sink named by
// VANTRAK_TEST_PULSE_SINK (as scripts/test starts it) is played and its monitor recorded with
// parec. Play and stop are timed to the arrival of the recorded sound, so they include parec's
// own capture latency (it is asked for 10 ms).
// VANTRAK_BENCH_SECONDS sets the long track's length (default 60).

#include "platform/cdio/cdiodrive.h"
#include "platform/cdio/digitalplayback.h"
#include "platform/cdio/imagedisc.h"
#include "platform/cdio/imagewriter.h"
#include "platform/cdio/qtaudio/qtaudiosink.h"
#include "platform/cdio/tones.h"

#include <QCoreApplication>
#include <QMediaDevices>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace vantrak;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A sample at or above this (of 32767) is sound; the tones are at half scale.
constexpr int kSoundLevel = 1000;
// Play and stop pairs in one run, over which the mean and the maximum are taken. With the pauses
// of 1 s and 300 ms between them, ten pairs take at least 13 s.
constexpr int kRepeats = 10;

// The monitor as parec records it, with the time each piece arrived.
class Recorder final {
public:
    // Starts parec with its standard output on a pipe and a thread that drains the pipe into
    // m_left. A failed pipe or spawn does not throw: m_pid stays or becomes -1, which running()
    // reports.
    explicit Recorder(const std::string& sink)
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::vector<std::string> arguments = { "parec", "--device=" + sink + ".monitor",
            "--format=s16le", "--rate=44100", "--channels=2", "--raw", "--latency-msec=10" };
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, "parec", &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its copy of the writing end. While it stayed open, read() would
        // never see the end of the pipe after parec exits, and the join in the destructor would
        // hang.
        close(ends[1]);
        // Started last, in the constructor's body, when the mutex and vectors the thread uses
        // already exist. The thread owns the reading end and closes it itself.
        m_reader = std::thread([this, fd = ends[0]] {
            std::vector<std::int16_t> buffer(2048);
            for (;;) {
                const ssize_t count = read(fd, buffer.data(), buffer.size() * 2);
                if (count <= 0)
                    break;
                const auto now = Clock::now();
                const std::lock_guard lock(m_mutex);
                // Left channel only: one value per sample frame.
                for (ssize_t i = 0; i + 1 < count / 2; i += 2)
                    m_left.push_back(buffer[static_cast<std::size_t>(i)]);
                // Added under the same lock as the samples, so a frame that find() has returned
                // already belongs to a piece here. The ends never decrease, which the binary
                // searches below rely on.
                m_arrivals.push_back({ m_left.size(), now });
            }
            close(fd);
        });
    }
    // The order matters: ending parec closes the last writing end, the reader's read() then
    // returns 0 and its loop ends, and only then can the join return. waitpid() keeps parec from
    // staying behind as a zombie.
    ~Recorder()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_reader.joinable())
            m_reader.join();
    }
    bool running() const { return m_pid > 0; }

    // Frames recorded so far. Taken just before play() or stop(), it is the index from which
    // find() looks for the effect, so that earlier sound or silence is not matched.
    std::size_t frames()
    {
        const std::lock_guard lock(m_mutex);
        return m_left.size();
    }

    // When the piece holding frame `index` arrived: the latest it can have reached the monitor.
    Clock::time_point arrivalOf(std::size_t index)
    {
        const std::lock_guard lock(m_mutex);
        // Finds the first piece whose end lies beyond the index. With ends at 100 and 200, frame
        // 99 is in the first piece and frame 100 in the second.
        const auto piece = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), index,
            [](std::size_t i, const Arrival& a) { return i < a.end; });
        return piece == m_arrivals.end() ? Clock::now() : piece->at;
    }

    // When frame `index` was heard, counted back from its piece's arrival at the sample rate.
    Clock::time_point timeOf(std::size_t index)
    {
        const std::lock_guard lock(m_mutex);
        const auto piece = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), index,
            [](std::size_t i, const Arrival& a) { return i < a.end; });
        if (piece == m_arrivals.end())
            return Clock::now();
        // The arrival time belongs to the end of the piece, so an earlier frame was heard sooner:
        // with 441 frames from it to the end, at 44100 a second, 10 ms sooner.
        const auto framesLater = static_cast<double>(piece->end - index) / kSampleRate;
        return piece->at
            - std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(framesLater));
    }

    // The first frame from `from` on that is sound (or silence), waiting for it up to `timeout`.
    std::optional<std::size_t> find(std::size_t from, bool sound, std::chrono::milliseconds timeout)
    {
        // The deadline is checked between passes over the recording, not per frame. The index and
        // the quiet count carry over from pass to pass, so each frame is examined once, and the
        // lock is released while sleeping so that the reader can add more.
        const auto deadline = Clock::now() + timeout;
        // Silence counts only once it has lasted a few milliseconds (a tone crosses zero).
        constexpr std::size_t kQuietRun = kSampleRate / 200;
        std::size_t quiet = 0;
        for (std::size_t i = from; Clock::now() < deadline;) {
            {
                const std::lock_guard lock(m_mutex);
                for (; i < m_left.size(); ++i) {
                    const bool loud = std::abs(static_cast<int>(m_left[i])) >= kSoundLevel;
                    if (sound && loud)
                        return i;
                    // One loud frame starts the count again, so only an unbroken run passes for
                    // silence.
                    quiet = loud ? 0 : quiet + 1;
                    // Gives the start of the quiet run, not the frame that completed it. At 44100
                    // frames a second the run is 220 long: if frames 1000 to 1219 are quiet, i is
                    // 1219 and the result is 1000.
                    if (!sound && quiet == kQuietRun)
                        return i + 1 - kQuietRun;
                }
            }
            std::this_thread::sleep_for(2ms);
        }
        return std::nullopt;
    }

private:
    // One read() from the pipe: `end` is the number of frames recorded once it was added, so one
    // past its last frame.
    struct Arrival {
        std::size_t end;
        Clock::time_point at;
    };
    pid_t m_pid = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::vector<std::int16_t> m_left;
    std::vector<Arrival> m_arrivals;
};

// Gives a null device when no output has this id, which ready() turns into a skipped benchmark.
QAudioDevice sinkDevice(const char* name)
{
    for (const QAudioDevice& device : QMediaDevices::audioOutputs()) {
        if (device.id() == QByteArray(name))
            return device;
    }
    return {};
}

std::filesystem::path toneImage(const std::string& name, int seconds)
{
    const auto folder = std::filesystem::temp_directory_path() / "vantrak-latency-bench";
    std::filesystem::create_directories(folder);
    ImageLayout layout;
    layout.tracks.push_back({ sineTone(660, seconds * kFramesPerSecond, 0.5), 0, name, "" });
    writeCueImage(folder / (name + ".cue"), layout, nullptr);
    return folder / (name + ".cue");
}

double ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The order of the members counts: `device` is initialised from `sink`, so `sink` must come first.
struct Setup {
    SystemClock clock;
    const char* sink = std::getenv("VANTRAK_TEST_PULSE_SINK");
    QAudioDevice device = sink != nullptr ? sinkDevice(sink) : QAudioDevice();
};

// Called twice by each benchmark. The first call, without a recorder, makes sure the device exists
// and so that `sink` is not null, which must hold before a Recorder builds a string from it. The
// second checks the recording itself.
bool ready(benchmark::State& state, const Setup& setup, Recorder* recorder)
{
    if (setup.device.isNull()) {
        state.SkipWithError("no sound server: set VANTRAK_TEST_PULSE_SINK to a PulseAudio sink");
        return false;
    }
    // Waiting for silence from frame 0 proves two things: parec delivers samples, and the sink is
    // quiet before the first play().
    if (recorder != nullptr && (!recorder->running() || !recorder->find(0, false, 5s))) {
        state.SkipWithError("parec records nothing from the sink's monitor");
        return false;
    }
    return true;
}

void BM_PlayToFirstAudioAndStopToSilence(benchmark::State& state)
{
    const Setup setup;
    if (!ready(state, setup, nullptr))
        return;
    Recorder recorder(setup.sink);
    if (!ready(state, setup, &recorder))
        return;
    CdioDrive drive(std::make_unique<ImageDisc>(toneImage("short", 5)),
        std::make_unique<DigitalPlayback>(std::make_unique<QtAudioSink>(setup.device)),
        setup.clock);
    drive.sync();
    std::vector<double> starts, stops;
    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i) {
            // The frame count and the clock are both taken before play(), so sound that arrives
            // while play() is still running is found and timed too.
            const std::size_t before = recorder.frames();
            const auto played = Clock::now();
            drive.play(kLeadInFrames, drive.contents().leadOutFrame);
            const auto sound = recorder.find(before, true, 2s);
            if (!sound) {
                state.SkipWithError("no sound reached the monitor");
                return;
            }
            starts.push_back(ms(recorder.arrivalOf(*sound) - played));
            // Lets the tone settle, so that the stop is measured in the middle of steady sound.
            // The track lasts 5 s and does not end by itself meanwhile.
            std::this_thread::sleep_for(1s);

            const std::size_t playing = recorder.frames();
            const auto stopped = Clock::now();
            drive.stop();
            const auto silence = recorder.find(playing, false, 2s);
            if (!silence) {
                state.SkipWithError("the sound did not stop");
                return;
            }
            stops.push_back(ms(recorder.arrivalOf(*silence) - stopped));
            // A pause in silence before the next play(), so that the tail of this tone is not
            // taken for the start of the next.
            std::this_thread::sleep_for(300ms);
        }
    }
    const auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v)
            sum += x;
        return sum / static_cast<double>(v.size());
    };
    state.counters["play_to_audio_ms_mean"] = mean(starts);
    state.counters["play_to_audio_ms_max"] = *std::max_element(starts.begin(), starts.end());
    state.counters["stop_to_silence_ms_mean"] = mean(stops);
    state.counters["stop_to_silence_ms_max"] = *std::max_element(stops.begin(), stops.end());
}
BENCHMARK(BM_PlayToFirstAudioAndStopToSilence)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PositionAgainstRecordedAudio(benchmark::State& state)
{
    const Setup setup;
    if (!ready(state, setup, nullptr))
        return;
    const char* text = std::getenv("VANTRAK_BENCH_SECONDS");
    const int seconds = text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 60;
    Recorder recorder(setup.sink);
    if (!ready(state, setup, &recorder))
        return;
    CdioDrive drive(std::make_unique<ImageDisc>(toneImage("long", seconds)),
        std::make_unique<DigitalPlayback>(std::make_unique<QtAudioSink>(setup.device)),
        setup.clock);
    drive.sync();

    // The drive's position in CD frames with the moment it was asked for, to be compared with the
    // recording once the track is over.
    struct Reading {
        Clock::time_point at;
        int frame;
    };
    std::vector<Reading> readings;
    for (auto _ : state) {
        const std::size_t before = recorder.frames();
        drive.play(kLeadInFrames, drive.contents().leadOutFrame);
        // Read as the window's timer would, every 250 ms, until play halts.
        while (drive.state() == Drive::State::Playing) {
            readings.push_back({ Clock::now(), drive.positionFrame() });
            std::this_thread::sleep_for(250ms);
        }
        const auto sound = recorder.find(before, true, 1s);
        // The search starts at the first loud frame and stops at the first quiet run, so a gap of
        // 5 ms in the tone already ends it and shows as a short heard_s.
        const auto end = sound ? recorder.find(*sound, false, 2s) : std::nullopt;
        if (!sound || !end) {
            state.SkipWithError("the track was not heard");
            return;
        }
        // Uses timeOf() and not arrivalOf(), since the start is the zero point for each reading:
        // the time a piece took to fill would otherwise shift every lead alike.
        const auto heardFrom = recorder.timeOf(*sound);
        // What was heard at a moment: the frames recorded since the sound began.
        std::vector<double> lead; // position minus audio, in ms
        for (const Reading& reading : readings) {
            const double audioMs = ms(reading.at - heardFrom);
            // Leaves out the first and last half second, where playback starts and runs out. Of a
            // 60 s track, readings from 500 to 59500 ms remain.
            if (audioMs < 500 || audioMs > seconds * 1000.0 - 500)
                continue;
            // Positions count from the disc's start, so the lead-in is taken off first. 750 frames
            // past it are 10000 ms; if the audio is then at 9980 ms, the lead is +20 and the
            // position is ahead of the sound.
            const double positionMs = (reading.frame - kLeadInFrames) * 1000.0 / kFramesPerSecond;
            lead.push_back(positionMs - audioMs);
        }
        // A tenth of the readings, but at least one, so that a short track does not divide by
        // zero: 236 readings give 23, and 6 give 1.
        const std::size_t part = std::max<std::size_t>(lead.size() / 10, 1);
        const auto average = [](auto begin, auto end) {
            double sum = 0;
            for (auto it = begin; it != end; ++it)
                sum += *it;
            return sum / static_cast<double>(end - begin);
        };
        const double first = average(lead.begin(), lead.begin() + static_cast<long>(part));
        const double last = average(lead.end() - static_cast<long>(part), lead.end());
        double worst = 0;
        for (double value : lead)
            worst = std::max(worst, std::abs(value));
        state.counters["heard_s"] = static_cast<double>(*end - *sound) / kSampleRate;
        state.counters["lead_ms_first_tenth"] = first;
        state.counters["lead_ms_last_tenth"] = last;
        // A constant offset between position and sound cancels out here. What remains is how far
        // the two moved apart over the track, positive when the position gained on the audio.
        state.counters["drift_ms"] = last - first;
        state.counters["lead_ms_worst"] = worst;
    }
}
BENCHMARK(BM_PositionAgainstRecordedAudio)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

// The application object has to exist before the benchmarks ask Qt for audio devices, hence a
// main() of its own.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
