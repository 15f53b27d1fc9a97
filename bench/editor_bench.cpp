// The catalogue editor on catalogues of 1 000, 10 000 and 100 000 entries: finding the entry a
// save names (through the index in memory), the title list and the artist a chosen title shows, and
// opening the editor itself, which fills its title box with every title. The files live in a
// temporary directory and, once written, in the page cache.

#include "catalogue/catalogueindex.h"
#include "catalogue/editorentry.h"
#include "catalogue/editortitlelist.h"
#include "catalogue/entrysearch.h"
#include "catalogue/ui/saveit.h"
#include "catalogue/ui/titles.h"
#include "platform/clock.h"
#include "platform/profile.h"
#include "platform/randomsource.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/svg/qtsvgdrawer.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace vantrak {
namespace {

std::u16string numbered(std::u16string_view text, int n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(text) + std::u16string(digits.begin(), digits.end());
}

// One catalogue per size, written once.
class Catalogue final {
public:
    explicit Catalogue(int entries)
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no temporary directory");
        std::ofstream out(directory() / "CDSAVE.CDP", std::ios::binary);
        for (int n = 1; n <= entries; ++n) {
            CatalogueEntry entry;
            entry.Title = numbered(u"Disc number ", n);
            entry.Artist = u"Some Artist";
            entry.DiscId = { n, n, n };
            const CatalogueRecord record = EncodeEntry(entry);
            out.write(reinterpret_cast<const char*>(record.data()), record.size());
        }
        if (!out)
            throw std::runtime_error("cannot write the catalogue");
        index = LoadCatalogueIndex(directory());
    }

    std::filesystem::path directory() const { return m_dir.path().toStdString(); }
    CatalogueIndex index;

private:
    QTemporaryDir m_dir;
};

Catalogue& catalogueOf(int entries)
{
    static std::map<int, std::unique_ptr<Catalogue>> catalogues;
    auto& slot = catalogues[entries];
    if (!slot)
        slot = std::make_unique<Catalogue>(entries);
    return *slot;
}

// OK's search for the entry of the title and artist, guided by the index: the last one is the
// far end of the file.
void BM_FindEntryToSave(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const Catalogue& catalogue = catalogueOf(entries);
    const std::u16string title = numbered(u"Disc number ", entries);
    for (auto _ : state) {
        const EntryNames named(title, u"Some Artist");
        const auto found = FirstEntryWhere(
            catalogue.directory(), catalogue.index,
            [&](std::size_t at) { return named.mayBe(catalogue.index, at); }, named);
        if (!found || !*found || (*found)->record != entries)
            state.SkipWithError("the entry was not found");
        benchmark::DoNotOptimize(found);
    }
}

void BM_TitleList(benchmark::State& state)
{
    const Catalogue& catalogue = catalogueOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TitleList list = TitleListOf(catalogue.index);
        benchmark::DoNotOptimize(list);
    }
}

// Choosing the last title: its artist is the first entry's of that title.
void BM_ArtistOfChosenTitle(benchmark::State& state)
{
    const Catalogue& catalogue = catalogueOf(static_cast<int>(state.range(0)));
    const TitleList list = TitleListOf(catalogue.index);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.artist(list.size() - 1));
}

class NoHost final : public SaveitHost {
public:
    DiscIdentity readDiscIdentity() override { return {}; }
    void showSavedDisc(const SavedDisc&) override { }
    void LoadCatalogueIndex() override { }
    void replaceLists(const TrackLines&, const TrackLines&) override { }
};

// What a user waits for between the catalogue command and the editor on the screen, but the
// painting: the settings, the title list with its artists, the disc's own entry, the lists.
void openEditor(benchmark::State& state, bool shown)
{
    const int entries = static_cast<int>(state.range(0));
    const Catalogue& catalogue = catalogueOf(entries);
    ManualClock clock;
    ScriptedMessageBoxes boxes;
    ScriptedDialogRunner dialogs;
    RecordingBusyPointer pointer;
    ScriptedEventPump events;
    RandomGenerator random;
    const Services services { clock, boxes, dialogs, pointer, events, random };
    NoHost host;
    TitleEditState titleEdit;
    const ProfileFile settings(SettingsFilePath());
    TrackLines tracks;
    for (int t = 1; t <= 12; ++t)
        tracks.push_back(numbered(u"Track ", t));
    for (auto _ : state) {
        const SaveitSources sources { settings, catalogue.directory(), catalogue.index,
            numbered(u"Disc number ", entries), tracks, tracks };
        Saveit editor(services, host, titleEdit, sources);
        if (shown) {
            editor.show();
            QCoreApplication::processEvents();
        }
        benchmark::DoNotOptimize(editor.Title->count());
    }
}

void BM_OpenEditor(benchmark::State& state)
{
    openEditor(state, false);
}

// The same with the editor shown and painted (on the platform the benchmark runs on).
void BM_OpenAndShowEditor(benchmark::State& state)
{
    openEditor(state, true);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FindEntryToSave)->Apply(sizes);
BENCHMARK(BM_TitleList)->Apply(sizes);
BENCHMARK(BM_ArtistOfChosenTitle)->Apply(sizes);
BENCHMARK(BM_OpenEditor)->Apply(sizes);
BENCHMARK(BM_OpenAndShowEditor)->Apply(sizes);

} // namespace
} // namespace vantrak

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    static const vantrak::QtSvgDrawer drawer;
    vantrak::UseSvgDrawer(&drawer);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
