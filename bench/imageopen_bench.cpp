// What reading an image first in a child process costs: opening a disc image the way the
// program does (the child, then the real open) against the bare libcdio open it guards, and the
// child alone, in a small process and in one that holds as much memory as a playing Vantrak.

#include "platform/cdio/cdiohandle.h"
#include "platform/cdio/imageopener.h"
#include "platform/cdio/imagewriter.h"
#include "platform/cdio/tocreader.h"
#include "platform/cdio/tones.h"
#include "platform/isolated.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

using namespace vantrak;

struct Images {
    Images()
    {
        folder = std::filesystem::temp_directory_path()
            / ("vantrak-imageopen-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ImageLayout layout;
        layout.title = "Bench";
        for (int i = 0; i < 12; ++i)
            layout.tracks.push_back(
                { sineTone(440.0 + 20 * i, 75 * 20, 0.5), 0, "Track", "Someone" });
        std::string problem;
        cue = folder / "disc.cue";
        if (!writeCueImage(cue, layout, &problem))
            std::abort();
    }
    ~Images() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    std::filesystem::path cue;
};

const Images& images()
{
    static const Images made;
    return made;
}

// Memory the process has touched, as a window with its fonts, pictures and audio buffers has.
void ballast(benchmark::State& state, std::vector<char>& memory)
{
    memory.assign(static_cast<std::size_t>(state.range(0)) << 20, 0);
    for (std::size_t i = 0; i < memory.size(); i += 4096)
        memory[i] = 1;
}

void BM_OpenImageGuarded(benchmark::State& state)
{
    std::vector<char> memory;
    ballast(state, memory);
    for (auto _ : state) {
        std::string message;
        auto image = openImage(images().cue, &message);
        if (!image)
            state.SkipWithError(message.c_str());
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_OpenImageGuarded)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The libcdio open and table of contents alone, as before the guard (on the cue sheet as
// written, so no staged copy is needed).
void BM_OpenImageUnguarded(benchmark::State& state)
{
    std::vector<char> memory;
    ballast(state, memory);
    for (auto _ : state) {
        CdioHandle cdio = openCdio(images().cue.string(), DRIVER_BINCUE);
        std::string problem;
        auto contents = readDiscContents(cdio.get(), &problem);
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(BM_OpenImageUnguarded)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_IsolatedNothing(benchmark::State& state)
{
    std::vector<char> memory;
    ballast(state, memory);
    for (auto _ : state) {
        const IsolatedResult result = runIsolated([](std::string*) { return true; });
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_IsolatedNothing)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
