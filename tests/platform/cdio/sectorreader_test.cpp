/*
 * Writes tone images to a temporary folder, reads sectors back through the readers, and compares
 * them with generated samples or names their tones. Track one starts at frame 150, so frame 150 +
 * n is sector n of the data file. One table runs the same read test over both readers, and a
 * separate test covers a data file that shrinks while it is open.
 */
#include "platform/cdio/imageopener.h"
#include "platform/cdio/paranoiasectorreader.h"
#include "platform/cdio/plainsectorreader.h"
#include "platform/cdio/tones.h"
#include "testimages.h"
#include "toneanalysis.h"

#include <functional>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::TempFolder;
using test::writeToneImage;

using ReaderFactory = std::function<std::unique_ptr<SectorReader>(CdIo_t*)>;

struct ReaderCase {
    const char* name;
    ReaderFactory make;
};

const ReaderCase kReaders[] = {
    { "plain", [](CdIo_t* cdio) { return std::make_unique<PlainSectorReader>(cdio); } },
    // Paranoia reads images too, so its path is tried here without a physical drive.
    { "paranoia",
        [](CdIo_t* cdio) -> std::unique_ptr<SectorReader> {
            return ParanoiaSectorReader::create(cdio, [] { return true; });
        } },
};

TEST(SectorReaders, ReadBackTheSamplesOfTheImage)
{
    const TempFolder folder;
    const auto cue = writeToneImage(folder, "disc", { { 440, 40 }, { 660, 40 } });
    // Made with the same level and length as the image's second track, so the samples can be
    // compared for equality.
    const Pcm second = sineTone(660, 40, test::kToneLevel);
    for (const ReaderCase& c : kReaders) {
        SCOPED_TRACE(c.name);
        auto image = openImage(cue, nullptr);
        ASSERT_TRUE(image.has_value());
        // The reader gets a raw handle that the image owns. It is declared after the image and so
        // destroyed before it.
        auto reader = c.make(image->cdio.get());
        ASSERT_TRUE(reader != nullptr);
        // Out of order on purpose: the second track, then back to the first.
        std::vector<char> bytes(10 * kSectorBytes);
        // Track one fills sectors 0 to 39, so sector 45 is number 5 of track two, and ten sectors
        // cover its numbers 5 to 14.
        ASSERT_TRUE(reader->read(150 + 45, 10, bytes));
        const Pcm read = test::samplesOf(bytes);
        const Pcm expected(second.begin() + 5 * kSampleFramesPerSector * kChannels,
            second.begin() + 15 * kSampleFramesPerSector * kChannels);
        EXPECT_EQ(read, expected);
        ASSERT_TRUE(reader->read(150, 10, bytes));
        const Pcm first = test::samplesOf(bytes);
        const double tones[] = { 440, 660 };
        const auto runs = test::toneRuns(first, tones);
        ASSERT_EQ(runs.size(), 1u) << test::describe(runs);
        EXPECT_EQ(runs[0].frequency, 440);
    }
}

TEST(PlainSectorReader, SectorsCutFromTheImageReadAsSilence)
{
    const TempFolder folder;
    const auto cue = writeToneImage(folder, "disc", { { 440, 40 }, { 660, 40 } });
    auto image = openImage(cue, nullptr);
    ASSERT_TRUE(image.has_value());
    // The data file loses its last 30 sectors after the image was opened.
    std::filesystem::resize_file(folder / "disc.bin", 50 * kSectorBytes);
    PlainSectorReader reader(image->cdio.get());
    std::vector<char> bytes(20 * kSectorBytes, 1);
    // Asks for sectors 40 to 59 of a file that now ends after sector 49, so the read crosses the
    // cut: ten sectors of 660 Hz, then ten of silence.
    ASSERT_TRUE(reader.read(150 + 40, 20, bytes));
    const double tones[] = { 440, 660 };
    const auto runs = test::toneRuns(test::samplesOf(bytes), tones);
    ASSERT_EQ(runs.size(), 2u) << test::describe(runs);
    EXPECT_EQ(runs[0].frequency, 660);
    EXPECT_EQ(runs[0].windows, 10);
    EXPECT_EQ(runs[1].frequency, 0);
    EXPECT_EQ(runs[1].windows, 10);
}

} // namespace
} // namespace vantrak
