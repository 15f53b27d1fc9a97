/*
 * Checks the built-in demo disc from its music to its playback: the layout is rendered and
 * measured, the image is written into a cache folder, reused or rewritten there, and at last read
 * through a disc source. Writing comes first in these tests, since the reuse and damage cases need
 * an image that is already in place. The folders are temporary, and the cache location is tested
 * by swapping environment variables for the length of a scope.
 */
#include "platform/cdio/demodisc.h"
#include "platform/cdio/demodiscsource.h"
#include "platform/cdio/sectorreader.h"
#include "platform/cdio/imageopener.h"
#include "testimages.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <span>

namespace vantrak {
namespace {

using test::TempFolder;

// Sets an environment variable for one scope.
class ScopedEnv final {
public:
    // A null value unsets the variable for the scope, which is not the same as setting it to an
    // empty string.
    ScopedEnv(const char* name, const char* value)
        : m_name(name)
    {
        // The old value is copied into a string, because the pointer from getenv may no longer
        // hold once the variable is changed.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        // A variable that did not exist before is removed again, not left behind empty.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    // A copy would restore the variable a second time, perhaps in the middle of another scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Kept as a pointer, so the name must outlive the object; the tests pass string literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(CacheDirectory, FollowsTheXdgCacheHomeElseHome)
{
    {
        const ScopedEnv cache("XDG_CACHE_HOME", "/srv/cache");
        EXPECT_EQ(cacheDirectory(), "/srv/cache/vantrak");
    }
    const ScopedEnv home("HOME", "/home/ann");
    // Unset, empty and relative values all count as no cache home. The cast gives the list a
    // single element type, which a bare nullptr next to the strings would not.
    for (const char* unusable : { static_cast<const char*>(nullptr), "", "relative/cache" }) {
        const ScopedEnv cache("XDG_CACHE_HOME", unusable);
        EXPECT_EQ(cacheDirectory(), "/home/ann/.cache/vantrak");
    }
}

TEST(DemoDisc, HasFiveDistinctPiecesOfTwentyToSixtySecondsWithTitles)
{
    const ImageLayout layout = demoDiscLayout();
    EXPECT_EQ(layout.title, "Vantrak Demo Disc");
    ASSERT_EQ(layout.tracks.size(), 5u);
    std::set<std::string> titles;
    // Sets drop duplicates, so five entries at the end prove that no two pieces share a title or
    // an opening.
    std::set<Pcm> openings;
    for (const ImageTrack& track : layout.tracks) {
        SCOPED_TRACE(track.title);
        // Left and right samples are interleaved, so the count is divided by the channels before
        // the rate.
        const double seconds = static_cast<double>(track.samples.size()) / kChannels / kSampleRate;
        EXPECT_GE(seconds, 20.0);
        EXPECT_LE(seconds, 60.0);
        titles.insert(track.title);
        EXPECT_EQ(track.performer, "Vantrak");
        // Compares the first five seconds of sound, which is always there in a piece of at least
        // twenty.
        openings.insert(
            Pcm(track.samples.begin(), track.samples.begin() + 5 * kSampleRate * kChannels));

        // Audible, never clipped, and fading out rather than cut off.
        double energy = 0.0;
        int peak = 0;
        for (std::int16_t sample : track.samples) {
            energy += static_cast<double>(sample) * sample;
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        // The root mean square of the samples, a measure of loudness: a nearly silent piece fails
        // although it has a few high peaks.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(track.samples.size())), 1000.0);
        EXPECT_LT(peak, 32767);
        // The last sector is 1/75 s. Below 300 of 32767, less than one per cent of full scale, its
        // end makes no click.
        const auto tail = std::span(track.samples).last(kSampleFramesPerSector * kChannels);
        for (std::int16_t sample : tail)
            ASSERT_LT(std::abs(static_cast<int>(sample)), 300);
    }
    EXPECT_EQ(titles.size(), 5u);
    EXPECT_EQ(openings.size(), 5u);
}

TEST(EnsureDemoDisc, WritesOnceAndThenUsesWhatIsThere)
{
    const TempFolder folder;
    // Neither of the two folders exists yet, so the first call has to create both.
    const auto where = folder / "cache" / "vantrak";
    bool written = false;
    std::string message;
    std::optional<OpenedImage> fresh;
    const auto cue = ensureDemoDisc(where, &message, &written, &fresh);
    ASSERT_TRUE(cue.has_value()) << message;
    EXPECT_TRUE(written);
    EXPECT_FALSE(fresh.has_value());
    EXPECT_EQ(cue->parent_path(), where);
    const auto image = openImage(*cue, &message);
    ASSERT_TRUE(image.has_value()) << message;
    EXPECT_EQ(image->contents.tracks.size(), 5u);
    EXPECT_EQ(image->contents.tracks[0].title, "Morning Bells");
    EXPECT_EQ(image->contents.performer, "Vantrak");

    // Written this time: nothing was opened to be handed on.
    std::optional<OpenedImage> opened;
    // Same folder, second call: the flag, still true from the first one, must be set back to false
    // and not just left alone.
    ASSERT_TRUE(ensureDemoDisc(where, &message, &written, &opened).has_value());
    EXPECT_FALSE(written);
    // Found there: the image opened to check it comes along, ready to play.
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->contents.tracks.size(), 5u);
    EXPECT_EQ(opened->contents.tracks[0].title, "Morning Bells");
    EXPECT_NE(opened->cdio.get(), nullptr);
    // Closes the image before the next call looks at the files.
    opened.reset();

    EXPECT_EQ(ensureDemoDisc(where, &message, &written), cue);
    EXPECT_FALSE(written);
    // Nothing was left lying around.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(where), {}), 2);
}

// The sheet known without rendering the music is the one written with it, byte for byte: the
// disc found in the cache then opens without a trial in a forked copy.
TEST(EnsureDemoDisc, TheSheetWrittenIsTheOneKnownWithoutTheMusic)
{
    const TempFolder folder;
    // The message may be null, for a caller that does not want the reason.
    const auto cue = ensureDemoDisc(folder.path(), nullptr);
    ASSERT_TRUE(cue.has_value());
    std::ifstream in(*cue, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, demoDiscSheet());
    std::string message;
    // Handing over the known text lets the opener compare the sheet on disk with it; the contents
    // must come out the same as without it.
    const auto image = openImage(*cue, &message, demoDiscSheet());
    ASSERT_TRUE(image.has_value()) << message;
    EXPECT_EQ(image->contents.tracks.size(), 5u);
    EXPECT_EQ(image->contents.title, "Vantrak Demo Disc");
}

TEST(EnsureDemoDisc, WritesAgainWhenTheFilesAreMissingOrDamaged)
{
    struct Damage {
        const char* name;
        std::function<void(const std::filesystem::path& cue)> harm;
    };
    // Takes the path by value, because replace_extension changes the path it is called on.
    const auto bin = [](std::filesystem::path cue) { return cue.replace_extension(".bin"); };
    // The cut leaves 1000 sectors, about 13 s, which is less than even one piece of the disc. The
    // edited sheet is still there and readable but no longer describes any tracks.
    const Damage cases[] = {
        { "data_file_deleted", [&](const auto& cue) { std::filesystem::remove(bin(cue)); } },
        { "data_file_cut_short",
            [&](const auto& cue) { std::filesystem::resize_file(bin(cue), 1000 * kSectorBytes); } },
        { "cue_sheet_deleted", [](const auto& cue) { std::filesystem::remove(cue); } },
        { "cue_sheet_edited", [](const auto& cue) { test::writeText(cue, "REM nothing here\n"); } },
    };
    // One folder serves all cases: what one case repaired is what the next one damages, so each
    // repair must be complete.
    const TempFolder folder;
    const auto cue = ensureDemoDisc(folder.path(), nullptr);
    ASSERT_TRUE(cue.has_value());
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        c.harm(*cue);
        bool written = false;
        EXPECT_EQ(ensureDemoDisc(folder.path(), nullptr, &written), cue);
        EXPECT_TRUE(written);
        // The flag alone proves little; opening the image again shows that sheet and data fit
        // together once more.
        const auto image = openImage(*cue, nullptr);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->contents.tracks.size(), 5u);
    }
}

TEST(EnsureDemoDisc, SaysSoWhenItCannotWrite)
{
    const TempFolder folder;
    // A plain file in the place of a parent folder makes creating the folder fail for any user,
    // while missing permissions would not stop root.
    test::writeText(folder / "cache", "a file where the folder should be");
    std::string message;
    EXPECT_FALSE(ensureDemoDisc(folder / "cache" / "vantrak", &message).has_value());
    EXPECT_TRUE(message.starts_with("Vantrak cannot write its demo disc: ")) << message;
}

// A later start finds the demo disc in the cache and plays the image its check opened: the
// tray holds the same disc, and its sound is the file's, sector for sector.
TEST(DemoDiscSourceTest, TheDiscFoundInTheCachePlaysAsTheOneWritten)
{
    const TempFolder folder;
    std::string problem;
    DemoDiscSource first(folder.path());
    const auto written = first.load(&problem);
    ASSERT_TRUE(written.has_value()) << problem;

    // A second source on the same folder plays the part of the later start; it shares nothing with
    // the first but the files.
    DemoDiscSource later(folder.path());
    // The source reports a disc before anything has been loaded, which is what makes a drive go on
    // to load it.
    EXPECT_EQ(later.poll(), DiscSource::Presence::Disc);
    const auto found = later.load(&problem);
    ASSERT_TRUE(found.has_value()) << problem;
    ASSERT_EQ(found->tracks.size(), written->tracks.size());
    for (std::size_t i = 0; i < found->tracks.size(); ++i) {
        EXPECT_EQ(found->tracks[i].startFrame, written->tracks[i].startFrame);
        EXPECT_EQ(found->tracks[i].title, written->tracks[i].title);
    }
    ASSERT_NE(later.cdio(), nullptr);
    const auto reader = later.makeReader();
    ASSERT_NE(reader, nullptr);

    // The second track's first sectors, from the reader and from the data file.
    const DiscTrack& track = found->tracks[1];
    constexpr int kSectors = 4;
    std::vector<char> played(kSectors * kSectorBytes);
    // The reader counts in disc frames, as the table of contents does, and fills the buffer with
    // whole sectors.
    ASSERT_TRUE(reader->read(track.startFrame, kSectors, played));
    std::filesystem::path bin = demoDiscCue(folder.path());
    bin.replace_extension(".bin");
    std::ifstream file(bin, std::ios::binary);
    // The data file begins with the first track, so that track's start frame is subtracted to get
    // a sector in the file. The cast comes before the multiplication so that the byte offset is
    // worked out in the wide type.
    file.seekg(static_cast<std::streamoff>(track.startFrame - found->tracks[0].startFrame)
        * kSectorBytes);
    std::vector<char> stored(played.size());
    // A short read fails here, so the comparison never runs on a buffer that is only partly
    // filled.
    ASSERT_TRUE(file.read(stored.data(), static_cast<std::streamsize>(stored.size())));
    EXPECT_EQ(played, stored);
}

} // namespace
} // namespace vantrak
