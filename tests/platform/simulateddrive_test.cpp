/*
 * Checks a disc made from a list of track lengths and a drive that plays it with no hardware. The
 * drive gets its disc at construction or by an insert, and reads the time from a clock that the
 * tests move by hand, so nothing here waits. State and position follow from the last command and
 * the milliseconds since. Positions count frames from the start of the disc, 75 to the second,
 * with 150 frames of lead-in before the first track.
 */
#include "platform/clock.h"
#include "platform/simulateddrive.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using State = Drive::State;

constexpr int kSecond = kFramesPerSecond;

TEST(SimulatedDisc, LaysTracksOutAfterTheLeadIn)
{
    // Each track starts where the one before it ends, data tracks included. 3:20.50 is 200 * 75 +
    // 50 = 15050 frames, so the second track starts at 150 + 15050 = 15200.
    const auto disc = simulatedDisc(
        { { 3, 20, 50, true, "One" }, { 0, 2, 0, false }, { 1, 0, 1 } }, "Album", "Band");
    ASSERT_EQ(disc.tracks.size(), 3u);
    EXPECT_EQ(disc.tracks[0].startFrame, 150);
    EXPECT_EQ(disc.tracks[0].lengthFrames, 15050);
    EXPECT_EQ(disc.tracks[0].title, "One");
    EXPECT_EQ(disc.tracks[1].startFrame, 15200);
    EXPECT_EQ(disc.tracks[1].lengthFrames, 150);
    EXPECT_FALSE(disc.tracks[1].audio);
    EXPECT_EQ(disc.tracks[2].startFrame, 15350);
    EXPECT_EQ(disc.tracks[2].lengthFrames, 4501);
    EXPECT_EQ(disc.leadOutFrame, 19851);
    EXPECT_EQ(disc.title, "Album");
    EXPECT_EQ(disc.performer, "Band");
}

TEST(SimulatedDisc, ParsesTheCommandLineList)
{
    struct Case {
        const char* text;
        std::vector<int> lengths; // frames per track; empty when the text is refused
    };
    // Seconds need two digits below 60, and the optional frames must be below 75. 4:05 is 245 * 75
    // = 18375 frames, and the .5 in 12:00.5 means 5 frames, not half a second. One bad entry or a
    // track of no length refuses the whole text.
    const Case cases[] = {
        { "3:20.50 4:05 5:10.12", { 15050, 18375, 23262 } },
        { "  0:01\t12:00.5  ", { 75, 54005 } },
        { "0:00.01", { 1 } },
        { "", {} },
        { "   ", {} },
        { "3:20.50,4:05", {} },
        { "3:2", {} },
        { "3:60", {} },
        { "3:20.75", {} },
        { "3:20.", {} },
        { "100:00", {} },
        { "0:00", {} },
        { "-1:00", {} },
        { "3:20 x", {} },
        { "abc", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto disc = parseSimulatedDisc(c.text);
        if (c.lengths.empty()) {
            EXPECT_FALSE(disc);
            continue;
        }
        ASSERT_TRUE(disc);
        std::vector<int> lengths;
        for (const auto& track : disc->tracks)
            lengths.push_back(track.lengthFrames);
        EXPECT_EQ(lengths, c.lengths);
        EXPECT_EQ(disc->tracks.front().startFrame, kLeadInFrames);
    }
}

TEST(SimulatedDisc, RefusesMoreThan99Tracks)
{
    std::string text;
    for (int i = 0; i < 99; ++i)
        text += "0:10 ";
    EXPECT_TRUE(parseSimulatedDisc(text));
    // The text ends in a space, so this adds a hundredth track and does not garble the last one.
    EXPECT_FALSE(parseSimulatedDisc(text + "0:10"));
}

// The drive is built from the clock and the disc, so it must stay declared after both. Track 2
// starts at frame 150 + 750 = 900 and track 3 at 900 + 1500 = 2400.
class SimulatedDriveTest : public testing::Test {
protected:
    // 10 s, 20 s and 30 s of audio.
    DiscContents disc = simulatedDisc({ { 0, 10 }, { 0, 20 }, { 0, 30 } });
    int track2 = 150 + 10 * kSecond;
    int track3 = track2 + 20 * kSecond;
    ManualClock clock;
    SimulatedDrive drive { clock, disc };
};

TEST_F(SimulatedDriveTest, EmptyTrayIsOpenWithNoContents)
{
    SimulatedDrive empty(clock);
    EXPECT_EQ(empty.state(), State::Open);
    EXPECT_TRUE(empty.contents().tracks.empty());
    empty.play(150, 300);
    EXPECT_EQ(empty.state(), State::Open);
    EXPECT_EQ(empty.positionFrame(), 0);
}

TEST_F(SimulatedDriveTest, InsertedDiscLoadsOnTheClock)
{
    drive.eject();
    EXPECT_EQ(drive.state(), State::Open);
    EXPECT_TRUE(drive.contents().tracks.empty());

    clock.advance(10'000);
    drive.insert(disc);
    // A play command given during loading is dropped: the drive ends up stopped at frame 150.
    drive.play(150, track2);
    EXPECT_EQ(drive.state(), State::NotReady);
    EXPECT_TRUE(drive.contents().tracks.empty());
    clock.advance(kSimulatedLoadMs - 1);
    EXPECT_EQ(drive.state(), State::NotReady);
    clock.advance(1);
    EXPECT_EQ(drive.state(), State::Stopped);
    EXPECT_EQ(drive.contents().tracks.size(), 3u);
    EXPECT_EQ(drive.positionFrame(), 150);
}

TEST_F(SimulatedDriveTest, PositionIsWorkedOutFromTheClock)
{
    drive.play(track2, disc.leadOutFrame);
    struct Step {
        std::int64_t advanceMs;
        State state;
        int position;
    };
    // Frames are rounded down: 13 ms is 0.975 of a frame and still counts as none, 14 ms is 1.05
    // and counts as one. The advances add up, so the 29'999 step ends 1 ms before the lead-out.
    const Step steps[] = {
        { 0, State::Playing, track2 },
        { 13, State::Playing, track2 },
        { 1, State::Playing, track2 + 1 },
        { 986, State::Playing, track2 + kSecond },
        { 19'000, State::Playing, track3 },
        { 29'999, State::Playing, disc.leadOutFrame - 1 },
        { 1, State::Stopped, disc.leadOutFrame },
        { 60'000, State::Stopped, disc.leadOutFrame },
    };
    for (const auto& s : steps) {
        clock.advance(s.advanceMs);
        SCOPED_TRACE(testing::Message() << "at " << clock.nowMs() << " ms");
        EXPECT_EQ(drive.state(), s.state);
        EXPECT_EQ(drive.positionFrame(), s.position);
    }
}

TEST_F(SimulatedDriveTest, HaltsAtToWithThePositionThere)
{
    drive.play(150, track2);
    clock.advance(60'000);
    EXPECT_EQ(drive.state(), State::Stopped);
    EXPECT_EQ(drive.positionFrame(), track2);
}

TEST_F(SimulatedDriveTest, StopKeepsThePosition)
{
    drive.play(150, disc.leadOutFrame);
    clock.advance(4000);
    drive.stop();
    clock.advance(4000);
    EXPECT_EQ(drive.state(), State::Stopped);
    EXPECT_EQ(drive.positionFrame(), 150 + 4 * kSecond);
}

TEST_F(SimulatedDriveTest, SeekKeepsTheStateAndTheEnd)
{
    drive.seek(track3);
    EXPECT_EQ(drive.state(), State::Stopped);
    EXPECT_EQ(drive.positionFrame(), track3);

    drive.play(150, track3);
    // Playing goes on from the new frame to the end given to play(). 15 s into track 2 plus 4 s is
    // 19 s, and one second more reaches track3.
    drive.seek(track2 + 15 * kSecond);
    clock.advance(4000);
    EXPECT_EQ(drive.state(), State::Playing);
    EXPECT_EQ(drive.positionFrame(), track2 + 19 * kSecond);
    clock.advance(1000);
    EXPECT_EQ(drive.state(), State::Stopped);
    EXPECT_EQ(drive.positionFrame(), track3);
}

TEST_F(SimulatedDriveTest, SeekPastTheEndOfTheRangeHaltsThere)
{
    drive.play(150, track2);
    // The frame sought becomes the position, even though the range ended earlier, at track2.
    drive.seek(track3);
    EXPECT_EQ(drive.state(), State::Stopped);
    EXPECT_EQ(drive.positionFrame(), track3);
}

TEST_F(SimulatedDriveTest, FramesOutsideTheDiscAreClamped)
{
    drive.seek(-500);
    EXPECT_EQ(drive.positionFrame(), 150);
    drive.seek(1'000'000);
    EXPECT_EQ(drive.positionFrame(), disc.leadOutFrame);
    // The start is raised to 150 too, so one second later the position is 225 and not 75.
    drive.play(0, 1'000'000);
    clock.advance(1000);
    EXPECT_EQ(drive.positionFrame(), 150 + kSecond);
}

TEST_F(SimulatedDriveTest, EmptyRangeHaltsAtItsStart)
{
    drive.play(track3, track2);
    EXPECT_EQ(drive.state(), State::Stopped);
    EXPECT_EQ(drive.positionFrame(), track3);
}

TEST_F(SimulatedDriveTest, DiscInsertedPlayingPlaysFromItsTrack)
{
    // Unlike insert(), insertPlaying() has no loading time: the drive plays before the clock
    // moves.
    drive.eject();
    drive.insertPlaying(disc, 3);
    EXPECT_EQ(drive.state(), State::Playing);
    clock.advance(2000);
    EXPECT_EQ(drive.positionFrame(), track3 + 2 * kSecond);
    // A number past the last track starts the last one, here track 3.
    drive.insertPlaying(disc, 9);
    EXPECT_EQ(drive.positionFrame(), track3);
}

TEST(SimulatedDriveData, DataTracksArePassedOver)
{
    struct Case {
        const char* name;
        std::vector<SimulatedTrack> tracks;
        std::int64_t elapsedMs;
        State state;
        int secondsAfterLeadIn; // where the position should be
    };
    // Data is jumped over in no time. In data_between, 11 s of playing is 10 s of track 1 and 1 s
    // of track 3, which starts at 30 s, hence 31. With no audio left, the drive halts at the end
    // of the disc: 10 + 20 = 30 in data_last.
    const Case cases[] = {
        { "data_between", { { 0, 10 }, { 0, 20, 0, false }, { 0, 30 } }, 11'000, State::Playing,
            31 },
        { "data_first", { { 0, 20, 0, false }, { 0, 30 } }, 1000, State::Playing, 21 },
        { "data_last", { { 0, 10 }, { 0, 20, 0, false } }, 10'000, State::Stopped, 30 },
        { "data_only", { { 0, 20, 0, false } }, 0, State::Stopped, 20 },
        { "two_data_in_a_row", { { 0, 5 }, { 0, 5, 0, false }, { 0, 5, 0, false }, { 0, 5 } }, 6000,
            State::Playing, 16 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        const auto disc = simulatedDisc(c.tracks);
        SimulatedDrive drive(clock, disc);
        drive.play(150, disc.leadOutFrame);
        clock.advance(c.elapsedMs);
        EXPECT_EQ(drive.state(), c.state);
        EXPECT_EQ(drive.positionFrame(), 150 + c.secondsAfterLeadIn * kSecond);
    }
}

} // namespace
} // namespace vantrak
