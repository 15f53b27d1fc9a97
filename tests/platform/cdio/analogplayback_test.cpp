/*
 * Checks how AnalogPlayback steers a drive that plays audio by itself and can only be asked how
 * far it has got. The fixture's factory gives the playback a ScriptedControl, which answers from a
 * DriveScript and logs the plays and stops it receives. A test queues reports, calls pump() and
 * compares the progress, and at times the log, with the plan. A report can be stale or missing, so
 * much of this is about which reports may end a play.
 */
#include "platform/cdio/analogplayback.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vantrak {
namespace {

using Status = AnalogControl::Status;

// A drive's audio commands as the test scripts them: reports come from a queue (the last one
// repeats), and every play and stop is logged.
struct DriveScript {
    // An entry of std::nullopt is a drive that gives no answer. With the queue empty, the control
    // reports Idle at frame 0.
    std::deque<std::optional<AnalogControl::Report>> reports;
    std::vector<std::string> log;
    bool playWorks = true;
};

// Keeps no state of its own: the playback owns the control, while the test goes on changing and
// reading the script it refers to.
class ScriptedControl final : public AnalogControl {
public:
    explicit ScriptedControl(DriveScript& script)
        : m_script(script)
    {
    }
    bool play(int fromFrame, int toFrame) override
    {
        // Logged before the result is known, so a refused play appears in the log as well.
        m_script.log.push_back("play " + std::to_string(fromFrame) + "-" + std::to_string(toFrame));
        return m_script.playWorks;
    }
    void stop() override { m_script.log.push_back("stop"); }
    std::optional<Report> report() override
    {
        if (m_script.reports.empty())
            return Report { Status::Idle, 0 };
        // A copy, since pop_front() would destroy the entry a reference pointed to.
        auto report = m_script.reports.front();
        if (m_script.reports.size() > 1)
            m_script.reports.pop_front();
        return report;
    }

private:
    DriveScript& m_script;
};

// No disc behind it: the scripted control needs none.
class NoDisc final : public DiscSource {
public:
    int pollIntervalMs() const override { return 0; }
    Presence poll() override { return Presence::Disc; }
    std::optional<DiscContents> load(std::string*) override { return std::nullopt; }
    void unload() override { }
    void eject() override { }
    CdIo_t* cdio() override { return nullptr; }
    std::unique_ptr<SectorReader> makeReader() override { return nullptr; }
};

// The script and the disc are declared before the playback, so they outlive it and the control it
// owns.
class AnalogPlaybackTest : public testing::Test {
protected:
    DriveScript script;
    NoDisc disc;
    AnalogPlayback playback { [this](
                                  CdIo_t*) { return std::make_unique<ScriptedControl>(script); } };
    // Audio 150-300, data 300-375, audio 375-525.
    PlayPlan plan { { { 150, 300 }, { 375, 525 } }, 525 };

    void SetUp() override { playback.attach(disc); }
    // Replaces whatever is still queued, so a test can change the drive's answers in the middle of
    // a play.
    void reports(std::initializer_list<std::optional<AnalogControl::Report>> list)
    {
        script.reports.assign(list.begin(), list.end());
    }
};

TEST_F(AnalogPlaybackTest, PlaysEachRunOfAudioThenHaltsAtTheEnd)
{
    playback.start(plan);
    reports({ AnalogControl::Report { Status::Playing, 200 },
        AnalogControl::Report { Status::Completed, 300 } });
    auto progress = playback.pump();
    EXPECT_TRUE(progress.playing);
    EXPECT_EQ(progress.frame, 200);
    // Completed at 300 ends only the first run. The same pump starts the second one and gives its
    // first frame, 375, instead of the 300 reported.
    progress = playback.pump();
    EXPECT_TRUE(progress.playing);
    EXPECT_EQ(progress.frame, 375) << "the data track is passed over";

    // Needed before the next pump, or the last report, Completed at 300, would be repeated.
    reports({ AnalogControl::Report { Status::Playing, 500 },
        AnalogControl::Report { Status::Completed, 525 } });
    EXPECT_EQ(playback.pump().frame, 500);
    progress = playback.pump();
    EXPECT_FALSE(progress.playing);
    EXPECT_EQ(progress.frame, 525);
    EXPECT_EQ(script.log, (std::vector<std::string> { "play 150-300", "play 375-525" }));
}

TEST_F(AnalogPlaybackTest, WaitsForADriveSlowToStartAndStopKeepsThePosition)
{
    // Until the drive has reported Playing, a Completed is taken as left over from an earlier
    // play. Its frame, 999, lies outside this plan and must not become the position.
    reports({ AnalogControl::Report { Status::Completed, 999 },
        AnalogControl::Report { Status::Completed, 999 },
        AnalogControl::Report { Status::Playing, 160 } });
    playback.start(plan);
    EXPECT_TRUE(playback.pump().playing) << "an old report of the last play is not the end";
    EXPECT_TRUE(playback.pump().playing);
    EXPECT_EQ(playback.pump().frame, 160);
    EXPECT_EQ(playback.stop(), 160);
    EXPECT_FALSE(playback.pump().playing);
    EXPECT_EQ(script.log.back(), "stop");
}

TEST_F(AnalogPlaybackTest, ADriveThatStopsAnsweringHasGone)
{
    playback.start(plan);
    // The single entry repeats, so each pump gets no answer. Two misses in a row are put up with;
    // the third ends the play and reports the disc as gone.
    reports({ std::nullopt });
    EXPECT_TRUE(playback.pump().playing);
    EXPECT_TRUE(playback.pump().playing);
    const auto progress = playback.pump();
    EXPECT_FALSE(progress.playing);
    EXPECT_TRUE(progress.discGone);
}

TEST_F(AnalogPlaybackTest, ADiscFoundPlayingIsFollowedToWhereTheDriveStops)
{
    DiscContents contents;
    contents.tracks = { { 150, 375, true, {}, {} } };
    contents.leadOutFrame = 525;
    reports({ AnalogControl::Report { Status::Playing, 222 } });
    EXPECT_EQ(playback.playingOnArrival(contents), 222);
    // There is no plan to follow here, so Completed at 300 is the end, although the track runs to
    // 375 and the disc to 525.
    reports({ AnalogControl::Report { Status::Playing, 260 },
        AnalogControl::Report { Status::Completed, 300 } });
    EXPECT_EQ(playback.pump().frame, 260);
    const auto progress = playback.pump();
    EXPECT_FALSE(progress.playing);
    EXPECT_EQ(progress.frame, 300);
    EXPECT_TRUE(script.log.empty()) << "Vantrak did not start that play";
}

TEST_F(AnalogPlaybackTest, ADriveThatRefusesToPlayHalts)
{
    // The refusal comes to light at the next pump(), which reports a halted play.
    script.playWorks = false;
    playback.start(plan);
    EXPECT_FALSE(playback.pump().playing);
}

} // namespace
} // namespace vantrak
