/*
 * Runs the CD drive through its states on disc images made of pure tones, and checks the frames it
 * reports and the sound it sends out. A disc source supplies contents and sectors, digital
 * playback passes the sectors to a sink, and a manual clock paces it. The drive works on a thread
 * of its own, so a test gives commands, advances the clock and syncs before it reads a settled
 * result; what must show at once is read without a sync. The disc doubles hold back the load or
 * make reads fail, and a recording sink keeps the bytes for counting tones.
 */
#include "platform/cdio/cdiodrive.h"
#include "platform/cdio/digitalplayback.h"
#include "platform/cdio/imagedisc.h"
#include "platform/cdio/nullaudiosink.h"
#include "recordingsink.h"
#include "support/processusage.h"
#include "testimages.h"
#include "toneanalysis.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <random>

namespace vantrak {
namespace {

using State = Drive::State;
using test::TempFolder;
using test::ToneRun;

// Passes everything to an image disc; the doubles below change one thing each.
class ForwardingDisc : public DiscSource {
public:
    explicit ForwardingDisc(const std::filesystem::path& image)
        : m_disc(image)
    {
    }
    int pollIntervalMs() const override { return m_disc.pollIntervalMs(); }
    Presence poll() override { return m_disc.poll(); }
    std::optional<DiscContents> load(std::string* problem) override { return m_disc.load(problem); }
    void unload() override { m_disc.unload(); }
    void eject() override { m_disc.eject(); }
    CdIo_t* cdio() override { return m_disc.cdio(); }
    std::unique_ptr<SectorReader> makeReader() override { return m_disc.makeReader(); }
    // Fixed to true, not forwarded: inserting an image has to work on the doubles too.
    bool takesImages() const override { return true; }
    void insertImage(const std::filesystem::path& image) override { m_disc.insertImage(image); }

private:
    ImageDisc m_disc;
};

// Holds the table-of-contents read until the test opens the gate, as a slow drive would.
class Gate {
public:
    void open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Holds back later loads only; one that has already passed the gate goes on.
    void close()
    {
        const std::lock_guard lock(m_mutex);
        m_open = false;
    }
    void pass()
    {
        std::unique_lock lock(m_mutex);
        // The predicate covers a gate that was opened before the wait began as well as a spurious
        // wakeup.
        m_changed.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Closed at first, so a test that does not want to catch the drive loading must open the gate
    // before it creates the drive.
    bool m_open = false;
};

class GatedDisc final : public ForwardingDisc {
public:
    GatedDisc(const std::filesystem::path& image, Gate& gate)
        : ForwardingDisc(image)
        , m_gate(gate)
    {
    }
    std::optional<DiscContents> load(std::string* problem) override
    {
        // Blocks before the image is touched, on the drive's thread; the test's thread stays free
        // to look at the state and to open the gate.
        m_gate.pass();
        return ForwardingDisc::load(problem);
    }

private:
    // Borrowed, so a test declares its gate before its drive: the drive is then destroyed first
    // and cannot wait on a dead gate.
    Gate& m_gate;
};

// A disc that can be pulled out while it plays: every read after that fails as "gone".
class VanishingDisc final : public ForwardingDisc {
public:
    VanishingDisc(const std::filesystem::path& image, std::shared_ptr<std::atomic<bool>> gone)
        : ForwardingDisc(image)
        , m_gone(std::move(gone))
    {
    }
    std::unique_ptr<SectorReader> makeReader() override
    {
        return std::make_unique<Reader>(ForwardingDisc::makeReader(), m_gone);
    }

private:
    class Reader final : public SectorReader {
    public:
        Reader(std::unique_ptr<SectorReader> reader, std::shared_ptr<std::atomic<bool>> gone)
            : m_reader(std::move(reader))
            , m_gone(std::move(gone))
        {
        }
        bool read(int frame, int count, std::span<char> out) override
        {
            // The flag is checked on each read, not once when the reader is made, so a reader
            // already in use starts to fail as soon as the test sets it.
            return !*m_gone && m_reader->read(frame, count, out);
        }

    private:
        std::unique_ptr<SectorReader> m_reader;
        std::shared_ptr<std::atomic<bool>> m_gone;
    };
    // Shared by the test, the disc and its readers, so none of them depends on the lifetime of
    // another. Atomic because the test sets it while the drive may be reading on another thread.
    std::shared_ptr<std::atomic<bool>> m_gone;
};

// The pitches looked for in the recorded sound; the images whose sound is compared use these.
constexpr double kTones[] = { 440, 660, 880 };

class CdioDriveTest : public testing::Test {
protected:
    // Declared before threeTones, whose initializer already writes its image into this folder.
    TempFolder folder;
    ManualClock clock { 1000 };
    // Shared with the sink, which belongs to the drive: the test can read the bytes and the stream
    // count while the drive runs and after it is gone.
    std::shared_ptr<test::Recording> recording = std::make_shared<test::Recording>();
    // Three tracks of two seconds: 440, 660 and 880 Hz at frames 150, 300 and 450; end at 600.
    std::filesystem::path threeTones
        = test::writeToneImage(folder, "three", { { 440, 150 }, { 660, 150 }, { 880, 150 } });

    // Returns with the first load finished, good or bad, thanks to the sync. A gated source must
    // therefore have its gate open already; the test that watches the loading itself builds its
    // drive by hand.
    std::unique_ptr<CdioDrive> open(std::unique_ptr<DiscSource> source)
    {
        auto drive = std::make_unique<CdioDrive>(std::move(source),
            std::make_unique<DigitalPlayback>(
                std::make_unique<test::RecordingSink>(clock, recording)),
            clock);
        drive->sync();
        return drive;
    }
    std::unique_ptr<CdioDrive> open(const std::filesystem::path& image)
    {
        return open(std::make_unique<ImageDisc>(image));
    }

    // Lets time pass once the drive has carried out the commands given, in steps shorter than
    // the sink's buffer so that it never runs dry.
    void advance(CdioDrive& drive, int ms)
    {
        constexpr int kStepMs = NullAudioSink::kDefaultBufferMs / 2;
        drive.sync();
        for (; ms > 0; ms -= kStepMs) {
            // The last step is cut to what is left, so exactly the time asked for goes by even
            // when it is no multiple of the step.
            clock.advance(std::min(ms, kStepMs));
            drive.sync();
        }
    }

    // Reduces the recorded bytes to runs of one tone, in the order played. A window is as long as
    // a CD frame, so a track of 150 frames that was played whole gives a run of 150 windows.
    std::vector<ToneRun> heard() const
    {
        return test::toneRuns(test::samplesOf(recording->bytes), kTones);
    }
};

void expectRuns(const std::vector<ToneRun>& runs, const std::vector<ToneRun>& expected)
{
    // Ends this function on a mismatch, before the loop could index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(runs.size(), expected.size()) << test::describe(runs);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].frequency, expected[i].frequency) << test::describe(runs);
        EXPECT_EQ(runs[i].windows, expected[i].windows) << test::describe(runs);
    }
}

TEST_F(CdioDriveTest, IsNotReadyWhileTheTableOfContentsIsRead)
{
    Gate gate;
    auto drive = std::make_unique<CdioDrive>(std::make_unique<GatedDisc>(threeTones, gate),
        std::make_unique<DigitalPlayback>(std::make_unique<NullAudioSink>(clock)), clock);
    EXPECT_EQ(drive->state(), State::NotReady);
    EXPECT_TRUE(drive->contents().tracks.empty());
    // Asked for too early, this play is dropped and not kept for later: once the disc is loaded
    // the drive is Stopped, not Playing.
    drive->play(150, 600);
    EXPECT_EQ(drive->state(), State::NotReady);

    gate.open();
    drive->sync();
    EXPECT_EQ(drive->state(), State::Stopped);
    ASSERT_EQ(drive->contents().tracks.size(), 3u);
    EXPECT_EQ(drive->contents().tracks[2].startFrame, 450);
    EXPECT_EQ(drive->contents().tracks[2].title, "Track 3");
    // Frames count from 150, where the first track starts, so three tracks of 150 frames end at
    // 150 + 3 * 150 = 600.
    EXPECT_EQ(drive->contents().leadOutFrame, 600);
    EXPECT_EQ(drive->positionFrame(), 150);
}

TEST_F(CdioDriveTest, PlaysToTheStartOfTheNextTrackAndHalts)
{
    auto drive = open(threeTones);
    drive->play(150, 300);
    EXPECT_EQ(drive->state(), State::Playing);
    EXPECT_EQ(drive->positionFrame(), 150);
    advance(*drive, 1000);
    EXPECT_EQ(drive->state(), State::Playing);
    // A second is 75 frames, so 1000 ms after frame 150 the drive stands at 225.
    EXPECT_EQ(drive->positionFrame(), 225);
    advance(*drive, 1000);
    EXPECT_EQ(drive->state(), State::Stopped);
    EXPECT_EQ(drive->positionFrame(), 300);
    // The end frame is exclusive: all 150 frames of the first track are heard and nothing of the
    // 660 Hz track that starts at 300.
    expectRuns(heard(), { { 440, 150 } });
}

TEST_F(CdioDriveTest, PositionRunsOnWithTheClockBetweenReports)
{
    auto drive = open(threeTones);
    drive->play(150, 300);
    advance(*drive, 1000);
    EXPECT_EQ(drive->positionFrame(), 225);
    // Whether or not the drive's thread reports in between, the position follows the clock...
    clock.advance(100);
    // 100 ms are 7.5 frames, and 225 + 7.5 is rounded down to 232. The clock was advanced
    // directly, with no sync, so the drive may not have reported since frame 225.
    EXPECT_EQ(drive->positionFrame(), 232);
    // ...but never past the end of what is being played.
    advance(*drive, 900);
    // The play range of 2 s is used up by now; another 200 ms would give frame 315 if the position
    // were not held at the end.
    clock.advance(200);
    EXPECT_EQ(drive->positionFrame(), 300);
}

TEST_F(CdioDriveTest, PlaysToTheEndOfTheDiscAndHalts)
{
    auto drive = open(threeTones);
    // An end far past the disc is cut back to the lead-out at 600, which is what lets a caller ask
    // for "the rest of the disc" without knowing its length.
    drive->play(300, 99999);
    advance(*drive, 3000);
    EXPECT_EQ(drive->state(), State::Playing);
    EXPECT_EQ(drive->positionFrame(), 525);
    advance(*drive, 1000);
    EXPECT_EQ(drive->state(), State::Stopped);
    EXPECT_EQ(drive->positionFrame(), 600);
    expectRuns(heard(), { { 660, 150 }, { 880, 150 } });
}

TEST_F(CdioDriveTest, StopKeepsThePositionAndPlayGoesOnFromIt)
{
    auto drive = open(threeTones);
    drive->play(150, 600);
    advance(*drive, 500);
    drive->stop();
    EXPECT_EQ(drive->state(), State::Stopped);
    // 500 ms are 37.5 frames, so the position is 187. It is read straight after the stop, without
    // a sync, and must not move when 3 s go by below.
    EXPECT_EQ(drive->positionFrame(), 187);
    advance(*drive, 3000);
    EXPECT_EQ(drive->positionFrame(), 187);

    drive->play(drive->positionFrame(), 600);
    advance(*drive, 1000);
    EXPECT_EQ(drive->state(), State::Playing);
    EXPECT_EQ(drive->positionFrame(), 262);
    // Going on after a stop opens a second stream; the first one is not resumed.
    EXPECT_EQ(recording->streams, 2);
}

TEST_F(CdioDriveTest, SeekWhileHaltedStaysHaltedAtTheTarget)
{
    auto drive = open(threeTones);
    drive->seek(400);
    EXPECT_EQ(drive->state(), State::Stopped);
    EXPECT_EQ(drive->positionFrame(), 400);
    advance(*drive, 1000);
    EXPECT_EQ(drive->state(), State::Stopped);
    EXPECT_EQ(drive->positionFrame(), 400);
    // No stream was opened at all: a seek while halted moves the position and leaves the sink
    // alone.
    EXPECT_EQ(recording->streams, 0);
}

TEST_F(CdioDriveTest, SeekWhilePlayingGoesOnFromTheTargetToTheSameEnd)
{
    auto drive = open(threeTones);
    drive->play(150, 450);
    advance(*drive, 500);
    drive->seek(375);
    EXPECT_EQ(drive->state(), State::Playing);
    // The target shows at once, before the drive's thread has had a sync to act on it.
    EXPECT_EQ(drive->positionFrame(), 375);
    advance(*drive, 500);
    EXPECT_EQ(drive->positionFrame(), 412);
    advance(*drive, 500);
    EXPECT_EQ(drive->state(), State::Stopped);
    // From 375 to the old end at 450 is 75 frames, the two steps of 500 ms. The half frame missing
    // from 412 in between was only rounded off in the report, not lost.
    EXPECT_EQ(drive->positionFrame(), 450);

    // A target at or past that end leaves nothing to play: the drive halts there.
    drive->play(150, 300);
    advance(*drive, 250);
    drive->seek(320);
    EXPECT_EQ(drive->state(), State::Stopped);
    // The halt is at the target, 320, and not at the end of the range, 300.
    EXPECT_EQ(drive->positionFrame(), 320);
    advance(*drive, 1000);
    EXPECT_EQ(drive->state(), State::Stopped);
    EXPECT_EQ(drive->positionFrame(), 320);
}

TEST_F(CdioDriveTest, ListsADataTrackAndPassesOverIt)
{
    auto drive
        = open(test::writeToneImage(folder, "mixed", { { 440, 150 }, { 0, 75 }, { 880, 150 } }));
    ASSERT_EQ(drive->contents().tracks.size(), 3u);
    // A tone of 0 Hz makes the image writer lay down a data track.
    EXPECT_FALSE(drive->contents().tracks[1].audio);
    EXPECT_EQ(drive->contents().tracks[1].lengthFrames, 75);

    drive->play(150, 99999);
    advance(*drive, 2000);
    // Track 1 takes the whole 2 s, frames 150 to 300. The data track's 75 frames take no playing
    // time, so the position goes on at 375, where track 3 starts.
    EXPECT_EQ(drive->positionFrame(), 375) << "straight from track 1 into track 3";
    advance(*drive, 2000);
    EXPECT_EQ(drive->state(), State::Stopped);
    EXPECT_EQ(drive->positionFrame(), 525);
    expectRuns(heard(), { { 440, 150 }, { 880, 150 } });

    drive->play(300, 375);
    EXPECT_EQ(drive->state(), State::Stopped) << "nothing to play in a data track";
    // The position still moves to the end of the range, although no sound came out of it.
    EXPECT_EQ(drive->positionFrame(), 375);
}

TEST_F(CdioDriveTest, EjectOpensTheTrayAndInsertClosesItOnANewImage)
{
    Gate gate;
    // Opened before the drive is made, since the helper waits for the first load.
    gate.open();
    auto drive = open(std::make_unique<GatedDisc>(threeTones, gate));
    drive->play(150, 600);
    advance(*drive, 500);
    drive->eject();
    // The open tray, the empty contents and frame 0 are all visible before the sync, and the sync
    // must not change the state again.
    EXPECT_EQ(drive->state(), State::Open);
    EXPECT_TRUE(drive->contents().tracks.empty());
    EXPECT_EQ(drive->positionFrame(), 0);
    drive->sync();
    EXPECT_EQ(drive->state(), State::Open);
    drive->play(150, 600);
    EXPECT_EQ(drive->state(), State::Open) << "nothing plays from an open tray";

    // Closing the gate before the insert keeps the new load waiting, so the NotReady state in
    // between can be seen reliably.
    gate.close();
    drive->insertImage(test::writeToneImage(folder, "one", { { 660, 300 } }).string());
    EXPECT_EQ(drive->state(), State::NotReady);
    EXPECT_TRUE(drive->contents().tracks.empty());
    gate.open();
    drive->sync();
    EXPECT_EQ(drive->state(), State::Stopped);
    ASSERT_EQ(drive->contents().tracks.size(), 1u);
    EXPECT_EQ(drive->contents().tracks[0].lengthFrames, 300);
    EXPECT_EQ(drive->positionFrame(), 150);
    EXPECT_EQ(drive->loadProblem(), "");
}

TEST_F(CdioDriveTest, ABadImageLeavesTheTrayOpenWithTheReason)
{
    // Even the very first load may fail; the drive is still made and can take another image.
    auto drive = open(folder / "missing.cue");
    EXPECT_EQ(drive->state(), State::Open);
    EXPECT_NE(drive->loadProblem().find("missing.cue"), std::string::npos) << drive->loadProblem();

    drive->insertImage(threeTones.string());
    drive->sync();
    EXPECT_EQ(drive->state(), State::Stopped);
    // A failed insert does not fall back on the disc that was loaded before: the tray ends up
    // open, with the new reason.
    drive->insertImage((folder / "three.bin").string() + ".nothing");
    drive->sync();
    EXPECT_EQ(drive->state(), State::Open);
    EXPECT_NE(drive->loadProblem().find("does not exist"), std::string::npos)
        << drive->loadProblem();
}

// An image that kills libcdio's parser, inserted into a running drive (a drop on the window, the
// File menu): the tray stays open with the reason, and the drive plays the next good image.
TEST_F(CdioDriveTest, AnImageThatBreaksLibcdioLeavesTheDriveRunning)
{
    auto drive = open(threeTones);
    // The bad image goes in while the drive is playing and without an eject first, so the insert
    // itself has to end the playback.
    drive->play(150, 600);
    advance(*drive, 300);
    // The sheet names this file, so it has to exist for the failure to come from the sheet and not
    // from missing data.
    test::writeText(folder / "a.bin", std::string(4 * kSectorBytes, '\0'));
    test::writeText(folder / "x.toc", "TRACK\nFILE \"a.bin\"");
    drive->insertImage((folder / "x.toc").string());
    drive->sync();
    EXPECT_EQ(drive->state(), State::Open);
    EXPECT_NE(drive->loadProblem().find("libcdio broke down reading it"), std::string::npos)
        << drive->loadProblem();

    // A good image after the failure shows that the drive's thread is still alive and that the
    // failure left nothing behind.
    drive->insertImage(threeTones.string());
    drive->sync();
    ASSERT_EQ(drive->state(), State::Stopped);
    drive->play(150, 600);
    advance(*drive, 500);
    EXPECT_EQ(drive->state(), State::Playing);
}

TEST_F(CdioDriveTest, ADiscPulledOutWhilePlayingLeavesTheTrayOpen)
{
    auto gone = std::make_shared<std::atomic<bool>>(false);
    auto drive = open(std::make_unique<VanishingDisc>(threeTones, gone));
    drive->play(150, 600);
    advance(*drive, 500);
    *gone = true;
    advance(*drive, 1000);
    // The failing reads alone bring this about; nobody called eject. The contents go too, so the
    // play that follows finds no disc.
    EXPECT_EQ(drive->state(), State::Open);
    EXPECT_TRUE(drive->contents().tracks.empty());
    drive->play(150, 600);
    drive->sync();
    EXPECT_EQ(drive->state(), State::Open);
}

// An image whose data file is cut short, replaced or removed while it plays is no longer the
// disc that was loaded: libcdio would read the missing part as silence. Play stops, the tray
// lets go of the image, and the drive tells why once.
TEST_F(CdioDriveTest, AnImageChangedUnderItWhilePlayingStopsWithOneProblem)
{
    struct Case {
        const char* name;
        // Done to the data file half a second into play. Null stands for the case where the file
        // is cut before play starts.
        std::function<void(const std::filesystem::path& bin)> change;
        const char* reason;
    };
    const Case cases[] = {
        // Half of track 2 and all of track 3 cut off after the image was opened, before play.
        { "cut_before_play", nullptr, "was cut short" },
        { "cut_short",
            [](const std::filesystem::path& bin) {
                std::filesystem::resize_file(bin, 200 * kSectorBytes);
            },
            "was cut short" },
        { "replaced",
            [this](const std::filesystem::path& bin) {
                // The other image also holds 600 sectors, just like the one it replaces, so the
                // size cannot give the swap away.
                test::writeToneImage(folder, "other", { { 440, 600 } });
                std::filesystem::rename(folder / "other.bin", bin);
            },
            "was replaced by another file" },
        { "removed", [](const std::filesystem::path& bin) { std::filesystem::remove(bin); },
            "is gone" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two tracks of 300 frames make a data file of 600 sectors for frames 150 to 750. Cut to
        // 225 sectors it ends at frame 375, cut to 200 at frame 350.
        const auto cue = test::writeToneImage(folder, c.name, { { 440, 300 }, { 660, 300 } });
        const auto bin = folder / (std::string(c.name) + ".bin");
        auto drive = open(cue);
        // The recording belongs to the fixture and is shared by the drives of all cases; without
        // this the sound of an earlier case would be counted again.
        recording->bytes.clear();
        // The helper has already synced the load, so the image was opened at its full length
        // before this cut.
        if (!c.change)
            std::filesystem::resize_file(bin, 225 * kSectorBytes);
        drive->play(150, 750);
        advance(*drive, 500);
        if (c.change) {
            ASSERT_EQ(drive->state(), State::Playing);
            c.change(bin);
        }
        // By now 1500 ms have gone by, which is frame 262 at most. That is short of both cuts, so
        // the drive has to notice the change before play reaches the missing part.
        advance(*drive, 1000);
        EXPECT_EQ(drive->state(), State::Open);
        const std::string problem = drive->takeProblem();
        EXPECT_TRUE(problem.starts_with("Vantrak stopped playing the disc image \"" + cue.string()))
            << problem;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        // Taking the problem also clears it, so a caller that polls shows the message a single
        // time.
        EXPECT_EQ(drive->takeProblem(), "") << "told once";
        advance(*drive, 1000);
        EXPECT_EQ(drive->state(), State::Open);
        EXPECT_EQ(drive->takeProblem(), "");
        // Frequency 0 stands for a stretch without a tone, which is how zeros in place of the lost
        // sectors would show up.
        for (const ToneRun& run : heard())
            EXPECT_NE(run.frequency, 0) << "no silence is played for what was cut off";
    }
}

// A data file that only grows (an image still being written) plays on.
TEST_F(CdioDriveTest, AnImageWhoseDataFileGrowsPlaysOn)
{
    auto drive = open(threeTones);
    drive->play(150, 600);
    advance(*drive, 500);
    // From 450 to 700 sectors in place: it is still the same file and the sectors that were loaded
    // are untouched, unlike in the cases above.
    std::filesystem::resize_file(folder / "three.bin", 700 * kSectorBytes);
    advance(*drive, 1000);
    EXPECT_EQ(drive->state(), State::Playing);
    EXPECT_EQ(drive->takeProblem(), "");
}

// Hours of random use of a real image drive in simulated time: play, stop, seeks, the tray out
// and in on other images. Memory, open files, threads and child processes (each image is read
// first in a child) must level off.
TEST_F(CdioDriveTest, HoursOfRandomUseLevelOff)
{
    constexpr std::int64_t kHourMs = 3'600'000;
    const auto other = test::writeToneImage(folder, "other", { { 660, 300 }, { 880, 300 } });
    // Built by hand with the null sink: the recording sink of the helper would keep hours of sound
    // and spoil the memory figure.
    auto drive = std::make_unique<CdioDrive>(std::make_unique<ImageDisc>(threeTones),
        std::make_unique<DigitalPlayback>(std::make_unique<NullAudioSink>(clock)), clock);
    drive->sync();
    // A fixed seed gives the same sequence of actions on each run, so a failure can be repeated.
    std::mt19937 random(1220);
    const std::int64_t start = clock.nowMs();
    std::optional<test::ProcessUsage> settled;
    int inserts = 0;
    while (clock.nowMs() - start < 2 * kHourMs) {
        // Two cases in six play, one stops, one seeks, and the remaining two change the disc.
        switch (random() % 6) {
        case 0:
        case 1:
            // Starts between frame 150 and 549, inside both images, which end at 600 and 750.
            drive->play(150 + static_cast<int>(random() % 400), 99999);
            break;
        case 2:
            drive->stop();
            break;
        case 3:
            drive->seek(150 + static_cast<int>(random() % 400));
            break;
        default:
            drive->eject();
            // Lets the eject finish before the insert, so both steps are really carried out each
            // time.
            drive->sync();
            drive->insertImage((random() % 2 ? other : threeTones).string());
            ++inserts;
            break;
        }
        // Long stretches of play in large steps: the null sink is paced by the clock alone.
        const int stretch = 1000 + static_cast<int>(random() % 20'000);
        for (int ms = 0; ms < stretch; ms += 200) {
            clock.advance(200);
            drive->sync();
        }
        // The baseline is taken after half an hour, when one-time allocations are over; the
        // remaining hour and a half must not add to it.
        if (!settled && clock.nowMs() - start >= kHourMs / 2)
            settled = test::processUsageNow();
    }
    const test::ProcessUsage end = test::processUsageNow();
    ASSERT_TRUE(settled);
    // Guards against a run that tests nothing. Rounds last about 11 s on average, which makes some
    // 650 in two hours, and about a third of them insert an image.
    EXPECT_GT(inserts, 100);
    // Memory may wander by 8 MB, since an allocator does not hand everything back. Files and
    // threads are counted exactly: one leaked per insert would show up hundreds of times.
    EXPECT_LE(end.memoryKb, settled->memoryKb + 8 * 1024);
    EXPECT_EQ(end.openFiles, settled->openFiles);
    EXPECT_EQ(end.threads, settled->threads);
    // The last round ended with a sync, so no load is running and the child processes of earlier
    // loads must have been reaped.
    EXPECT_EQ(end.children, 0);
}

} // namespace
} // namespace vantrak
