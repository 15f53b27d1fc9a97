// What playing costs: CPU time per minute of playback, with the null sink (no sound server)
// and through PulseAudio. Each run plays in real time; VANTRAK_BENCH_SECONDS shortens it
// (default 60). The PulseAudio run uses the sink named by VANTRAK_TEST_PULSE_SINK, else the
// default output.

#include "platform/cdio/cdiodrive.h"
#include "platform/cdio/digitalplayback.h"
#include "platform/cdio/imagedisc.h"
#include "platform/cdio/imagewriter.h"
#include "platform/cdio/nullaudiosink.h"
#include "platform/cdio/qtaudio/qtaudiosink.h"
#include "platform/cdio/tones.h"

#include <QCoreApplication>
#include <QMediaDevices>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <thread>

namespace {

using namespace vantrak;
using namespace std::chrono_literals;

// How often the window's timer looks at the drive.
constexpr auto kTickInterval = 250ms;

// The tone's length in seconds. atoi() gives 0 for text that is no number, so an unset,
// unreadable, zero or negative setting falls back to 60.
int benchSeconds()
{
    const char* text = std::getenv("VANTRAK_BENCH_SECONDS");
    const int seconds = text != nullptr ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : 60;
}

// User plus system time of the whole process, all its threads included, so work done on a playback
// thread counts as well as the polling loop. A sound server is a process of its own and is not in
// the figure.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One track of a steady tone, written once per run.
std::filesystem::path toneImage(int seconds)
{
    const auto folder = std::filesystem::temp_directory_path() / "vantrak-cpu-bench";
    std::filesystem::create_directories(folder);
    ImageLayout layout;
    // The length is given in CD frames, not samples: 60 seconds at 75 frames a second are 4500.
    layout.tracks.push_back({ sineTone(440, seconds * kFramesPerSecond, 0.5), 0, "Tone", "" });
    writeCueImage(folder / "tone.cue", layout, nullptr);
    return folder / "tone.cue";
}

// Takes a factory and not a sink, because each iteration builds a new drive whose playback takes
// ownership of a sink of its own.
void playOnce(benchmark::State& state, const std::function<std::unique_ptr<AudioSink>()>& makeSink)
{
    const int seconds = benchSeconds();
    const auto cue = toneImage(seconds);
    for (auto _ : state) {
        static const SystemClock clock;
        CdioDrive drive(
            std::make_unique<ImageDisc>(cue), std::make_unique<DigitalPlayback>(makeSink()), clock);
        drive.sync();
        // Both clocks start after sync(), so writing the image and setting up the drive stay out
        // of the figures.
        const double cpuBefore = cpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        drive.play(kLeadInFrames, drive.contents().leadOutFrame);
        while (drive.state() == Drive::State::Playing)
            std::this_thread::sleep_for(kTickInterval);
        const double cpu = cpuSeconds() - cpuBefore;
        const double wall
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        state.SetIterationTime(wall);
        // Scaled by the time measured, not the time asked for, so a short run compares with a long
        // one: 0.15 s of CPU over 30 s gives 300 ms per minute and 0.5 percent of a core.
        state.counters["cpu_ms_per_minute"] = cpu * 1000.0 * 60.0 / wall;
        state.counters["core_percent"] = 100.0 * cpu / wall;
        state.counters["played_s"] = wall;
    }
}

void BM_CpuPerMinute_NullSink(benchmark::State& state)
{
    static const SystemClock clock;
    playOnce(state, [] { return std::make_unique<NullAudioSink>(clock); });
}
// One iteration plays the whole tone. UseManualTime() makes the report use the wall time that
// playOnce() sets.
BENCHMARK(BM_CpuPerMinute_NullSink)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_CpuPerMinute_PulseAudio(benchmark::State& state)
{
    QAudioDevice output = QMediaDevices::defaultAudioOutput();
    // If no output has this id, the default output chosen above stays in use.
    if (const char* sink = std::getenv("VANTRAK_TEST_PULSE_SINK")) {
        for (const QAudioDevice& device : QMediaDevices::audioOutputs()) {
            if (device.id() == QByteArray(sink))
                output = device;
        }
    }
    if (output.isNull()) {
        state.SkipWithError("no sound server");
        return;
    }
    playOnce(state, [&] { return std::make_unique<QtAudioSink>(output); });
}
BENCHMARK(BM_CpuPerMinute_PulseAudio)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
