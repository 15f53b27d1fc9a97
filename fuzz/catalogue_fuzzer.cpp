// The catalogue file operations on any catalogue file: the start-up conversion, counting,
// reading, the index, appending and deleting. None may crash, and what they report must agree
// with the file.
#include "catalogue/catalogueentry.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/catalogueindex.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace vantrak;

namespace {

const std::filesystem::path& folder()
{
    // In memory where there is a tmpfs: every operation flushes to disk.
    static const std::filesystem::path path = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm")
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
        auto own = base / ("vantrak-catalogue-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(own);
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return own;
    }();
    return path;
}

// Deletes the entries whose title starts with an odd character code.
bool removed(const CatalogueEntry& entry)
{
    return !entry.Title.empty() && entry.Title.front() % 2 != 0;
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path& dir = folder();
    for (const auto& file : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(file.path());
    {
        std::ofstream out(dir / std::string(kCatalogueFileName), std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    // The folder is healthy, so every operation must succeed.
    const ConversionResult conversion = ConvertVersion1Catalogue(dir);
    check(!conversion.error.has_value());
    const auto length = std::filesystem::file_size(dir / std::string(kCatalogueFileName));
    check(length % kRecordSize == 0);
    check(conversion.converted == (size % kRecordSize != 0));
    const EntryCount counted = CountEntries(dir);
    check(counted.has_value());
    const int count = *counted;
    check(count == static_cast<int>(length / kRecordSize));
    const CatalogueIndex index = LoadCatalogueIndex(dir);
    check(index.size() == static_cast<std::size_t>(count));

    int kept = 0;
    for (int n = 1; n <= count; ++n) {
        const auto entry = ReadEntry(dir, n);
        check(entry.has_value());
        check(index.find(entry->DiscId).has_value());
        kept += removed(*entry) ? 0 : 1;
    }
    check(!ReadEntry(dir, count + 1).has_value());

    CatalogueEntry added;
    added.Title = u"Added";
    check(!WriteEntry(dir, count + 1, added).has_value());
    check(CountEntries(dir).value_or(-1) == count + 1);
    const RewriteResult rewrite = RewriteWithout(dir, removed);
    check(!rewrite.error.has_value());
    check(rewrite.remaining == kept); // "Added" goes too
    if (kept > 0)
        check(ReadEntry(dir, kept).has_value() && !removed(*ReadEntry(dir, kept)));
    check(CountEntries(dir).value_or(-1) == rewrite.remaining);
    return 0;
}
