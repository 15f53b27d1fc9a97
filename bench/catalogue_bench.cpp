// Catalogue operations on catalogues of 1 000, 10 000 and 100 000 entries. The files live in
// a temporary directory and, once written, in the page cache: the reading figures are those
// of a catalogue the system has seen before, the writing figures include flushing to disk.
// Loading the index and deleting report "x_read": their time over that of reading the same
// file plainly with read(), measured beside them in every iteration.

#include "catalogue/cataloguefiles.h"
#include "catalogue/catalogueindex.h"
#include "catalogue/editorentry.h"
#include "catalogue/identifydisc.h"
#include "programming/tracklines.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vantrak {
namespace {

constexpr int kTracksPerDisc = 12;

DiscIdentity identityOf(std::mt19937& random)
{
    std::uniform_int_distribution<int> minutes(0, 9), seconds(0, 59), frames(0, 74);
    DiscIdentity id {};
    for (auto& value : id)
        value = minutes(random) | seconds(random) << 8 | frames(random) << 16;
    return id;
}

CatalogueEntry entryNumber(int n, std::mt19937& random)
{
    CatalogueEntry entry;
    const std::string number = std::to_string(n);
    entry.Title = u"Disc number " + std::u16string(number.begin(), number.end());
    entry.Artist = u"Some Artist";
    entry.RecordCompany = u"Label";
    entry.Category = u"Rock";
    std::vector<std::u16string> lines;
    for (int t = 1; t <= kTracksPerDisc; ++t)
        lines.push_back(TitledTrackLine(MakeTrackLine(t, 150 + t), u"A song title"));
    SetTrackLines(entry, lines);
    SetProgramme(entry, std::vector<std::u16string>(lines.begin(), lines.begin() + 5));
    entry.DiscId = identityOf(random);
    return entry;
}

// One catalogue per size, written once and removed at exit.
class Catalogue final {
public:
    explicit Catalogue(int entries)
    {
        std::string pattern = std::filesystem::temp_directory_path() / "vantrak-bench-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_directory = pattern;
        std::mt19937 random(static_cast<unsigned>(entries));
        std::ofstream out(m_directory / "CDSAVE.CDP", std::ios::binary);
        for (int n = 1; n <= entries; ++n) {
            const CatalogueEntry entry = entryNumber(n, random);
            const CatalogueRecord record = EncodeEntry(entry);
            out.write(reinterpret_cast<const char*>(record.data()), record.size());
            if (n == entries) {
                m_last = entry;
                m_lastId = entry.DiscId;
            }
        }
        if (!out)
            throw std::runtime_error("cannot write the catalogue");
    }
    ~Catalogue()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_directory, ignored);
    }

    const std::filesystem::path& directory() const { return m_directory; }
    const DiscIdentity& lastId() const { return m_lastId; }
    const CatalogueEntry& last() const { return m_last; }

private:
    std::filesystem::path m_directory;
    CatalogueEntry m_last;
    DiscIdentity m_lastId {};
};

Catalogue& catalogueOf(int entries)
{
    static std::map<int, std::unique_ptr<Catalogue>> catalogues;
    auto& slot = catalogues[entries];
    if (!slot)
        slot = std::make_unique<Catalogue>(entries);
    return *slot;
}

void setBytes(benchmark::State& state, int entries)
{
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(entries) * kRecordSize);
}

// The yardstick: reading the file once, front to back, with plain read() calls.
std::size_t readPlainly(const std::filesystem::path& path)
{
    static std::vector<char> buffer(1 << 20);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t total = 0;
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
        total += static_cast<std::size_t>(n);
    ::close(fd);
    return total;
}

using Stopwatch = std::chrono::steady_clock;

// Times one operation against the yardstick on the same file, each iteration, so that a
// machine busy with other work slows both alike. Reports the ratio as "x_read".
class AgainstPlainRead final {
public:
    AgainstPlainRead(benchmark::State& state, std::filesystem::path path)
        : m_state(state)
        , m_path(std::move(path))
    {
    }
    ~AgainstPlainRead()
    {
        if (m_read.count() > 0)
            m_state.counters["x_read"] = m_timed / m_read;
    }
    template <typename Operation> void run(const Operation& operation)
    {
        const auto start = Stopwatch::now();
        operation();
        m_timed += Stopwatch::now() - start;
        m_state.PauseTiming();
        const auto readStart = Stopwatch::now();
        benchmark::DoNotOptimize(readPlainly(m_path));
        m_read += Stopwatch::now() - readStart;
        m_state.ResumeTiming();
    }

private:
    benchmark::State& m_state;
    std::filesystem::path m_path;
    std::chrono::duration<double> m_timed {};
    std::chrono::duration<double> m_read {};
};

void BM_ReadCatalogueOnce(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const auto path = catalogueOf(entries).directory() / "CDSAVE.CDP";
    for (auto _ : state)
        benchmark::DoNotOptimize(readPlainly(path));
    setBytes(state, entries);
}

void BM_LoadCatalogueIndex(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const Catalogue& catalogue = catalogueOf(entries);
    AgainstPlainRead yardstick(state, catalogue.directory() / "CDSAVE.CDP");
    for (auto _ : state) {
        yardstick.run([&] {
            CatalogueIndex index = LoadCatalogueIndex(catalogue.directory());
            benchmark::DoNotOptimize(index);
        });
    }
    setBytes(state, entries);
}

void BM_IdentifyDiscMiss(benchmark::State& state)
{
    const Catalogue& catalogue = catalogueOf(static_cast<int>(state.range(0)));
    const CatalogueIndex index = LoadCatalogueIndex(catalogue.directory());
    const DiscIdentity unknown { -1, -2, -3 };
    for (auto _ : state) {
        IdentifyResult result = IdentifyDisc(index, unknown, catalogue.directory(), true);
        benchmark::DoNotOptimize(result);
    }
}

// The last record: the far end of the file and of any search in file order.
void BM_IdentifyDiscHit(benchmark::State& state)
{
    const Catalogue& catalogue = catalogueOf(static_cast<int>(state.range(0)));
    const CatalogueIndex index = LoadCatalogueIndex(catalogue.directory());
    for (auto _ : state) {
        IdentifyResult result
            = IdentifyDisc(index, catalogue.lastId(), catalogue.directory(), true);
        if (result.outcome != Identification::Catalogued)
            state.SkipWithError("the disc was not recognised");
        benchmark::DoNotOptimize(result);
    }
}

void BM_UpdateEntry(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const Catalogue& catalogue = catalogueOf(entries);
    const CatalogueEntry entry = catalogue.last();
    for (auto _ : state) {
        if (WriteEntry(catalogue.directory(), entries, entry))
            state.SkipWithError("the update failed");
    }
}

// Deletes the last entry by a test of the whole decoded record, then puts it back outside
// the timing.
void BM_DeleteEntry(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const Catalogue& catalogue = catalogueOf(entries);
    const CatalogueEntry last = catalogue.last();
    AgainstPlainRead yardstick(state, catalogue.directory() / "CDSAVE.CDP");
    for (auto _ : state) {
        RewriteResult result;
        yardstick.run([&] {
            result = RewriteWithout(catalogue.directory(),
                [&](const CatalogueEntry& e) { return e.DiscId == last.DiscId; });
        });
        state.PauseTiming();
        if (result.error || result.remaining != entries - 1
            || WriteEntry(catalogue.directory(), entries, last))
            state.SkipWithError("the deletion failed");
        state.ResumeTiming();
    }
    setBytes(state, entries);
}

// The editor's deletion: the entry its title and artist name, found through the index in
// memory; the last one, put back outside the timing.
void BM_DeleteEntryByName(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const Catalogue& catalogue = catalogueOf(entries);
    const CatalogueEntry last = catalogue.last();
    const CatalogueIndex index = LoadCatalogueIndex(catalogue.directory());
    const EntryNames named(last.Title, last.Artist);
    AgainstPlainRead yardstick(state, catalogue.directory() / "CDSAVE.CDP");
    for (auto _ : state) {
        RewriteResult result;
        yardstick.run([&] {
            result = RewriteWithout(
                catalogue.directory(), index,
                [&](std::size_t at) { return named.mayBe(index, at); }, named);
        });
        state.PauseTiming();
        if (result.error || result.remaining != entries - 1
            || WriteEntry(catalogue.directory(), entries, last))
            state.SkipWithError("the deletion failed");
        state.ResumeTiming();
    }
    setBytes(state, entries);
}

// The floor for any deletion that writes a new file on this file system: the whole catalogue
// copied inside the kernel to a new file and flushed to disk.
void BM_CopyCatalogueAndSync(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const auto path = catalogueOf(entries).directory() / "CDSAVE.CDP";
    const auto copy = catalogueOf(entries).directory() / "copy";
    AgainstPlainRead yardstick(state, path);
    for (auto _ : state) {
        yardstick.run([&] {
            const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            for (ssize_t n; (n = ::copy_file_range(in, nullptr, out, nullptr, 8 << 20, 0)) > 0;)
                ;
            ::fsync(out);
            ::close(out);
            ::close(in);
        });
        std::filesystem::remove(copy);
    }
    setBytes(state, entries);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ReadCatalogueOnce)->Apply(sizes);
BENCHMARK(BM_LoadCatalogueIndex)->Apply(sizes);
BENCHMARK(BM_IdentifyDiscMiss)->Apply(sizes)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_IdentifyDiscHit)->Apply(sizes);
BENCHMARK(BM_UpdateEntry)->Apply(sizes);
BENCHMARK(BM_DeleteEntry)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteEntryByName)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyCatalogueAndSync)->Apply(sizes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantrak

BENCHMARK_MAIN();
