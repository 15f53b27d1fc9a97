// Start-up reads every key from the file anew, so a large hand-edited file is read about
// twenty times before the window shows; the exit writes all keys in one replacement.
#include "shell/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace vantrak;

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void BM_ReadStartupSettings_FirstStartFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const ProfileFile profile(dir.filePath("trakvans.ini"));
    WriteDefaultSettings(profile);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadStartupSettings(profile));
}
BENCHMARK(BM_ReadStartupSettings_FirstStartFile)->Unit(benchmark::kMicrosecond);

void BM_ReadStartupSettings_MegabyteLine(benchmark::State& state)
{
    QTemporaryDir dir;
    const ProfileFile profile(dir.filePath("trakvans.ini"));
    putFile(profile.path(), "[Junk]\nx=" + QByteArray(1 << 20, '\x9c') + "\n");
    WriteDefaultSettings(profile);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadStartupSettings(profile));
}
BENCHMARK(BM_ReadStartupSettings_MegabyteLine)->Unit(benchmark::kMillisecond);

// Includes the flush to disk, so it measures the disk as much as the code.
void BM_SaveSettings(benchmark::State& state)
{
    QTemporaryDir dir;
    const ProfileFile profile(dir.filePath("trakvans.ini"));
    WriteDefaultSettings(profile);
    ExitSettings exit;
    for (auto _ : state) {
        exit.top = (exit.top + 15) % 10000; // a real change each time
        benchmark::DoNotOptimize(SaveSettings(profile, exit));
    }
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
