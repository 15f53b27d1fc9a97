/*
 * Checks the silent sink that plays at the pace of a clock. The tests move a ManualClock by hand,
 * so played frames can be compared exactly at 44100 frames a second.
 */
#include "platform/cdio/nullaudiosink.h"
#include "platform/cdio/pcm.h"

#include <gtest/gtest.h>
#include <vector>

namespace vantrak {
namespace {

std::vector<char> frames(std::int64_t count)
{
    return std::vector<char>(static_cast<std::size_t>(count) * kBytesPerSampleFrame);
}

TEST(NullAudioSink, ConsumesAtTheClocksPaceUpToItsBuffer)
{
    ManualClock clock(5000);
    // A buffer of 500 ms holds 22050 frames.
    NullAudioSink sink(clock, 500);
    EXPECT_EQ(sink.writableBytes(), 0) << "takes nothing before start";
    ASSERT_TRUE(sink.start());
    EXPECT_EQ(sink.writableBytes(), 22050 * kBytesPerSampleFrame);
    sink.write(frames(22050));
    EXPECT_EQ(sink.writableBytes(), 0);

    struct Step {
        int advanceMs;
        std::int64_t played;
    };
    // The advances add up: 251 ms is 11069.1 frames, rounded down to 11069, and 500 ms is all
    // 22050. The last second adds nothing because the buffer is empty.
    const Step steps[]
        = { { 0, 0 }, { 250, 11025 }, { 1, 11069 }, { 249, 22050 }, { 1000, 22050 } };
    for (const Step& step : steps) {
        clock.advance(step.advanceMs);
        EXPECT_EQ(sink.playedFrames(), step.played) << "after " << clock.nowMs() << " ms";
    }
    EXPECT_EQ(sink.writableBytes(), 22050 * kBytesPerSampleFrame);
}

TEST(NullAudioSink, TimeWithNothingToPlayIsLost)
{
    ManualClock clock;
    NullAudioSink sink(clock);
    sink.start();
    sink.write(frames(441));
    clock.advance(1000);
    EXPECT_EQ(sink.playedFrames(), 441);
    sink.write(frames(4410));
    EXPECT_EQ(sink.playedFrames(), 441);
    clock.advance(50);
    // Only the 50 ms after the second write count, 2205 frames; the idle time before it is not
    // made up.
    EXPECT_EQ(sink.playedFrames(), 441 + 2205);
}

TEST(NullAudioSink, StopDropsTheStreamAndStartBeginsAgain)
{
    ManualClock clock;
    NullAudioSink sink(clock);
    sink.start();
    sink.write(frames(1000));
    clock.advance(10);
    sink.stop();
    EXPECT_EQ(sink.playedFrames(), 0);
    EXPECT_EQ(sink.writableBytes(), 0);
    sink.start();
    EXPECT_EQ(sink.playedFrames(), 0);
    sink.write(frames(1000));
    clock.advance(10);
    EXPECT_EQ(sink.playedFrames(), 441);
}

} // namespace
} // namespace vantrak
