// Saving the demo disc as FLAC from its image, against the flac tool on the same PCM in the
// same run: speed as a multiple of real time, CPU per second of audio, and the ratio of the
// two times (target: at least 150 x real time on one core, within 1.3 x of flac -5).
//
// Vantrak's side is the whole job of File > Save Tracks as Files: the drive lends its disc, the
// tracks are read through the playback reader, encoded at level 5, tagged, written to work
// files, flushed to disk and renamed. The flac tool encodes the image's data file (the same
// PCM, as raw samples) at -5 into one file, without flushing it to disk.

#include "catalogue/discids.h"
#include "export/exportplan.h"
#include "export/filenames.h"
#include "export/trackexport.h"
#include "platform/cdio/cdiodrive.h"
#include "platform/cdio/demodisc.h"
#include "platform/cdio/digitalplayback.h"
#include "platform/cdio/imagedisc.h"
#include "platform/cdio/nullaudiosink.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace vantrak;
using Wall = std::chrono::steady_clock;

double seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Timing {
    double wall = 0;
    double cpu = 0;
};

std::filesystem::path benchFolder()
{
    const auto folder = std::filesystem::temp_directory_path() / "vantrak-export-bench";
    std::filesystem::create_directories(folder);
    return folder;
}

Timing saveWithVantrak(CdioDrive& drive, const ExportPlan& plan)
{
    for (const ExportTrack& track : plan.tracks)
        std::filesystem::remove(plan.folder / track.fileName);
    const double cpu = cpuSeconds(RUSAGE_SELF);
    const auto start = Wall::now();
    auto reader = drive.lendDisc();
    std::atomic<bool> cancel = false;
    TrackFileWriters writers({ VANTRAK_MODULE_BUILD_DIR });
    const ExportResult result = RunExport(plan, *reader, writers, cancel);
    reader.reset();
    Timing timing { std::chrono::duration<double>(Wall::now() - start).count(),
        cpuSeconds(RUSAGE_SELF) - cpu };
    if (result.outcome != ExportResult::Outcome::Saved)
        std::fprintf(stderr, "export failed: %s\n", result.message.c_str());
    return timing;
}

Timing saveWithFlacTool(const std::filesystem::path& bin, const std::filesystem::path& out)
{
    const double cpu = cpuSeconds(RUSAGE_CHILDREN);
    const auto start = Wall::now();
    const pid_t child = fork();
    if (child == 0) {
        execlp("flac", "flac", "-5", "-f", "--silent", "--force-raw-format", "--endian=little",
            "--sign=signed", "--channels=2", "--bps=16", "--sample-rate=44100", "-o", out.c_str(),
            bin.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    Timing timing { std::chrono::duration<double>(Wall::now() - start).count(),
        cpuSeconds(RUSAGE_CHILDREN) - cpu };
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "the flac tool failed (is the flac package installed?)\n");
    return timing;
}

void BM_SaveDemoDiscAsFlac(benchmark::State& state)
{
    const auto folder = benchFolder();
    std::string message;
    const auto cue = ensureDemoDisc(folder / "image", &message);
    if (!cue) {
        state.SkipWithError(message.c_str());
        return;
    }
    SystemClock clock;
    CdioDrive drive(std::make_unique<ImageDisc>(*cue),
        std::make_unique<DigitalPlayback>(std::make_unique<NullAudioSink>(clock)), clock);
    drive.sync();
    const DiscContents disc = drive.contents();
    std::vector<int> tracks;
    double audioSeconds = 0;
    for (std::size_t i = 0; i < disc.tracks.size(); ++i) {
        tracks.push_back(static_cast<int>(i) + 1);
        audioSeconds += static_cast<double>(disc.tracks[i].lengthFrames) / kFramesPerSecond;
    }
    std::filesystem::create_directories(folder / "out");
    const auto plan = PlanExport(
        { tracks, folder / "out", TrackFileFormat::Flac, std::string(kDefaultNamePattern) }, disc,
        nullptr, DiscIdsOf(disc), &message);
    if (!plan) {
        state.SkipWithError(message.c_str());
        return;
    }
    std::filesystem::path bin = *cue;
    bin.replace_extension(".bin");

    Timing ours;
    Timing theirs;
    for (auto _ : state) {
        const Timing a = saveWithVantrak(drive, *plan);
        const Timing b = saveWithFlacTool(bin, folder / "flac-tool.flac");
        ours.wall += a.wall;
        ours.cpu += a.cpu;
        theirs.wall += b.wall;
        theirs.cpu += b.cpu;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["audio_s"] = audioSeconds;
    state.counters["vantrak_x_realtime"] = audioSeconds * runs / ours.wall;
    state.counters["vantrak_cpu_ms_per_audio_s"] = ours.cpu * 1000 / (audioSeconds * runs);
    state.counters["flac_x_realtime"] = audioSeconds * runs / theirs.wall;
    state.counters["flac_cpu_ms_per_audio_s"] = theirs.cpu * 1000 / (audioSeconds * runs);
    state.counters["time_vs_flac"] = ours.wall / theirs.wall;
    state.counters["cpu_vs_flac"] = ours.cpu / theirs.cpu;
}
BENCHMARK(BM_SaveDemoDiscAsFlac)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The drive's thread runs Qt's events for its sink.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
