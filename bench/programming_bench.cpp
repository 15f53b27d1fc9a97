// The random draw and the list total run on the user-interface thread with the hourglass
// showing; they should never be felt.

#include "platform/randomsource.h"
#include "programming/fittotape.h"
#include "programming/randomorders.h"
#include "programming/tracklines.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace vantrak;

// The same engine and scaling as the program's generator.
class BenchRandom final : public RandomSource {
public:
    // The engine gives 0 to 4294967295, so dividing by one more than the largest value keeps the
    // result at or above 0 and below 1.
    double next() override { return m_engine() / 4294967296.0; }

private:
    // The fixed seed gives every benchmark run the same sequence of numbers.
    std::mt19937 m_engine { 20240601 };
};

TrackLines discOf(int tracks)
{
    TrackLines lines;
    // Each track gets its own second value: 181 for track 1, 279 for track 99.
    for (int track = 1; track <= tracks; ++track)
        lines.push_back(MakeTrackLine(track, 180 + track));
    return lines;
}

void BM_UniqueDraw(benchmark::State& state)
{
    const int tracks = static_cast<int>(state.range(0));
    const TrackLines disc = discOf(tracks);
    BenchRandom random;
    std::int64_t draws = 0;
    for (auto _ : state) {
        // Asks for as many tracks as the disc has. The generator carries on from one iteration to
        // the next, so the number of draws can differ and the counter reports the average.
        DrawResult result = DrawAndPlace(disc, tracks, tracks, true, random);
        draws += result.draws;
        benchmark::DoNotOptimize(result.lines.data());
    }
    state.counters["draws_per_run"]
        = benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UniqueDraw)->Arg(12)->Arg(99)->Unit(benchmark::kMicrosecond);

void BM_ListTotal(benchmark::State& state)
{
    TrackLines selected;
    // Track numbers repeat after 99 and the second value after 600: i = 9999 gives track 1 and
    // 459.
    for (int i = 0; i < state.range(0); ++i)
        selected.push_back(TitledTrackLine(MakeTrackLine(i % 99 + 1, 60 + i % 600), u"A Title"));
    const MeasuredList list { SelectionOption::Specific, selected, {}, {}, u"1", u"1" };
    for (auto _ : state)
        benchmark::DoNotOptimize(ListTotal(list));
}
BENCHMARK(BM_ListTotal)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
