// CPU time of one Timer1 tick of the real main window on the simulated drive.

#include "platform/cddevice.h"
#include "platform/clock.h"
#include "platform/randomsource.h"
#include "platform/simulateddrive.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/svg/qtsvgdrawer.h"
#include "player/ui/music.h"
#include "player/ui/musicmpris.h"
#include "player/ui/soundbar.h"
#include "shell/mpris/mprisservice.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace vantrak;

// A playing window on a disc of twenty tracks, with services that answer nothing.
class PlayingWindow final {
public:
    // The twenty tracks are equal, 4:05 or 245 seconds each. Play is clicked on the window itself,
    // then the clock moves on 30 seconds, the value from which TickCounterChanging starts its own
    // count.
    PlayingWindow()
    {
        std::string lengths;
        for (int i = 0; i < 20; ++i)
            lengths += "4:05 ";
        device = std::make_unique<CdDevice>(
            std::make_unique<SimulatedDrive>(clock, *parseSimulatedDisc(lengths)));
        music = std::make_unique<Music>(
            Services { clock, boxes, dialogs, pointer, events, random }, *device);
        music->show();
        music->Sound->button(SoundBar::Button::Play)->click();
        clock.advance(30'000);
        // The clock stands still for these polls, so the window catches up with the 30-second
        // position before a benchmark starts counting or timing.
        for (int i = 0; i < 3; ++i)
            poll(0);
    }

    // The clock moves first, so both handlers see the new time, and the status update runs ahead
    // of the timer tick.
    void poll(int ms)
    {
        clock.advance(ms);
        music->mainLoop().Sound_StatusUpdate();
        music->mainLoop().Timer1_Timer();
    }

    // Puts the drive at the start of `track`, playing, as the disc running into it would.
    void playFrom(int track)
    {
        // The track is set before Play is sent, and nothing here calls the window: it can only
        // notice the jump at its next tick.
        device->setFrom(track);
        device->Command(DeviceCommand::Play);
    }

    // Members are destroyed in reverse order: the window first, then the device it was built on,
    // then the clock and services they were given. Keep this order when adding members.
    ManualClock clock;
    ScriptedMessageBoxes boxes;
    ScriptedDialogRunner dialogs;
    RecordingBusyPointer pointer;
    ScriptedEventPump events;
    RandomGenerator random;
    std::unique_ptr<CdDevice> device;
    std::unique_ptr<Music> music;
};

void BM_TickPlayingNothingChanged(benchmark::State& state)
{
    PlayingWindow window;
    // Read after the constructor's polls, so the writes of starting up are left out. The loop
    // never advances the clock, so each tick meets the same playing position.
    const long before = window.music->writeCount();
    for (auto _ : state)
        window.music->mainLoop().Timer1_Timer();
    state.counters["writes/tick"]
        = benchmark::Counter(static_cast<double>(window.music->writeCount() - before),
            benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickPlayingNothingChanged);

// The same with the desktop media interface on: its host looks at the end of every tick.
struct WithMpris {
    // The service is built on the host, so the host has to be declared first; it is then also
    // destroyed last.
    explicit WithMpris(Music& music)
        : host(music.mprisView())
        , service(host, QDBusConnection::sessionBus())
    {
        // The callback captures this, so the object must stay where it was built.
        service.host().stateChanged = [this] { ++announced; };
    }
    MusicMpris host;
    MprisService service;
    long announced = 0;
};

void BM_TickPlayingNothingChangedMpris(benchmark::State& state)
{
    PlayingWindow window;
    WithMpris mpris(*window.music);
    const long before = window.music->writeCount();
    for (auto _ : state)
        window.music->mainLoop().Timer1_Timer();
    state.counters["writes/tick"]
        = benchmark::Counter(static_cast<double>(window.music->writeCount() - before),
            benchmark::Counter::kAvgIterations);
    // A plain total for the run, whereas writes/tick is divided by the iterations.
    state.counters["announced"] = static_cast<double>(mpris.announced);
}
BENCHMARK(BM_TickPlayingNothingChangedMpris);

// Ticks one second apart, staying inside track 1 (4:05).
void TickCounterChanging(benchmark::State& state, PlayingWindow& window)
{
    int second = 30;
    for (auto _ : state) {
        // The first lap ticks at 31 to 239 seconds. At 240 the track restarts at 30 and the
        // advance below makes it 31, so later laps run one ahead of the count and end at 240,
        // still short of 245.
        if (++second == 240) {
            state.PauseTiming();
            second = 30;
            window.playFrom(1);
            window.clock.advance(30'000);
            state.ResumeTiming();
        }
        window.clock.advance(1000);
        window.music->mainLoop().Timer1_Timer();
    }
}

void BM_TickPlayingCounterChanged(benchmark::State& state)
{
    PlayingWindow window;
    TickCounterChanging(state, window);
}
BENCHMARK(BM_TickPlayingCounterChanged);

void BM_TickPlayingCounterChangedMpris(benchmark::State& state)
{
    PlayingWindow window;
    WithMpris mpris(*window.music);
    TickCounterChanging(state, window);
    state.counters["announced"] = static_cast<double>(mpris.announced);
}
BENCHMARK(BM_TickPlayingCounterChangedMpris);

void BM_TickTrackChange(benchmark::State& state)
{
    PlayingWindow window;
    int track = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Runs 2, 3 and so on to 20, then back to 1. Starting at 2 matters because the window
        // already plays track 1, so even the first timed tick meets a new track.
        track = track % 20 + 1;
        window.playFrom(track);
        state.ResumeTiming();
        window.music->mainLoop().Timer1_Timer();
    }
}
BENCHMARK(BM_TickTrackChange);

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen by the caller is kept. The variables have to be set before QApplication is
    // constructed, which is when Qt picks its platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Private settings and working directories: the window reads its settings and opens the
    // catalogue in the working directory when it loads.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QDir::setCurrent(home.path());
    QApplication app(argc, argv);
    static const vantrak::QtSvgDrawer drawer;
    vantrak::UseSvgDrawer(&drawer);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
