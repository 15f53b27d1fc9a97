// "Is the controller running?" reads the executable of every process of the desktop each time
// the volume picture is clicked; it should stay well below what a click can notice.
#include "platform/processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace vantrak;

void BM_Instances_ThisMachine(benchmark::State& state)
{
    SystemProcesses processes;
    for (auto _ : state)
        benchmark::DoNotOptimize(processes.instances("/bin/sleep"));
}
BENCHMARK(BM_Instances_ThisMachine)->Unit(benchmark::kMicrosecond);

// A controller that is a shell script: every shell of this user has its arguments read too.
void BM_Instances_ScriptThisMachine(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString mixer = QFileInfo(dir.path()).canonicalFilePath() + "/mixer.sh";
    QFile file(mixer);
    if (file.open(QIODevice::WriteOnly))
        file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    SystemProcesses processes;
    for (auto _ : state)
        benchmark::DoNotOptimize(processes.instances(mixer));
}
BENCHMARK(BM_Instances_ScriptThisMachine)->Unit(benchmark::kMicrosecond);

// A busy desktop: a /proc of many processes, a few of them the controller.
void BM_Instances_ManyProcesses(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const QString mixer = root + "/mixer";
    const QString other = root + "/other";
    for (const QString& path : { mixer, other }) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("#!/bin/sh\n");
    }
    const int count = static_cast<int>(state.range(0));
    for (int pid = 1; pid <= count; ++pid) {
        const QString entry = root + QString("/proc/%1").arg(pid);
        QDir().mkpath(entry);
        QFile::link(pid % 100 == 0 ? mixer : other, entry + "/exe");
    }
    SystemProcesses processes(root + "/proc");
    for (auto _ : state)
        benchmark::DoNotOptimize(processes.instances(mixer));
}
BENCHMARK(BM_Instances_ManyProcesses)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
