// The locator scale is drawn once per track: on opening, at a track change, on Play and Stop.
// These measure what one drawing costs, planning alone and planning plus the drawing surface,
// for a short track and for the longest a disc holds.

#include "platform/ui/drawingsurface.h"
#include "platform/ui/svg/qtsvgdrawer.h"
#include "player/locatorscale.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace vantrak;

constexpr LocatorScaleFrame kFrame { 8460, 735, 375, 7710, 195, 60 };

void BM_PlanLocatorScale(benchmark::State& state)
{
    const int seconds = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanLocatorScale(kFrame, seconds));
}
BENCHMARK(BM_PlanLocatorScale)->Arg(200)->Arg(79 * 60 + 59);

void BM_DrawLocatorScale(benchmark::State& state)
{
    const int seconds = static_cast<int>(state.range(0));
    DrawingSurface panel;
    panel.resize(564, 49);
    DrawingSurface slide(&panel);
    slide.setGeometry(25, 6, 514, 13);
    for (auto _ : state) {
        panel.clear();
        slide.clear();
        const auto scale = PlanLocatorScale(kFrame, seconds);
        for (const auto& l : scale.panelLines)
            panel.line(l.x1, l.y1, l.x2, l.y2, kLocatorDrawColor);
        for (const auto& l : scale.slideLines)
            slide.line(l.x1, l.y1, l.x2, l.y2, kSlideLineColor);
        for (const auto& t : scale.texts)
            panel.print(t.x, t.y, t.text, kLocatorDrawColor);
    }
}
BENCHMARK(BM_DrawLocatorScale)->Arg(200)->Arg(79 * 60 + 59)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    static const vantrak::QtSvgDrawer drawer;
    vantrak::UseSvgDrawer(&drawer);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
