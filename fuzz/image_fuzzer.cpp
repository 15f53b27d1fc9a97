// Opening disc images: any CUE sheet, cdrdao TOC file or Nero image. The first byte of the
// input picks the kind, the rest is the file; beside it lie data files of a few sectors under
// the names a sheet is likely to give. libcdio's parsers run in a child process, so a crash
// there is a refused image; a crash or a sanitizer report in this process is a finding.
#include "platform/cdio/imageopener.h"
#include "platform/cdio/imagesectorreader.h"
#include "platform/cdio/pcm.h"
#include "platform/drive.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

using namespace vantrak;

// A huge allocation gives null, as it does outside the sanitizer, and before libFuzzer's own
// malloc limit sees it, which would call a refused image a finding: libcdio's Nero parser asks
// for sizes it read from the file, and what it then does is the child's fate, not a report.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=2000";
}

namespace {

const std::filesystem::path& folder()
{
    static const std::filesystem::path path = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm")
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
        auto own = base / ("vantrak-image-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(own);
        for (const char* name : { "a.bin", "disc.bin", "audio.wav" }) {
            std::ofstream data(own / name, std::ios::binary);
            const std::vector<char> sectors(8 * kSectorBytes, '\x11');
            data.write(sectors.data(), static_cast<std::streamsize>(sectors.size()));
        }
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return own;
    }();
    return path;
}

void write(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const kNames[] = { "disc.cue", "disc.toc", "disc.nrg" };
    const std::filesystem::path image = folder() / kNames[data[0] % 3];
    write(image, data + 1, size - 1);

    std::string message;
    if (auto opened = openImage(image, &message)) {
        // What the table of contents claims must be readable without harm.
        if (opened->contents.tracks.empty())
            std::abort();
        ImageSectorReader reader(opened->cdio.get(), image, opened->dataFiles);
        std::vector<char> sectors(4 * kSectorBytes);
        reader.read(opened->contents.tracks.front().startFrame, 4, sectors);
        reader.read(opened->contents.leadOutFrame - 2, 4, sectors);
    } else if (message.empty()) {
        std::abort(); // a refusal always says why
    }
    std::filesystem::remove(image);
    return 0;
}
