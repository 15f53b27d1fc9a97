#include "platform/cdio/fallbackaudiosink.h"
#include "platform/cdio/pcm.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vantrak {
namespace {

// A sound device whose answers the test sets.
struct ScriptedDevice {
    bool startWorks = true;
    std::string refusal; // why a start fails, when the sink knows
    int prepared = 0;
    bool broken = false;
    std::int64_t played = 0;
    std::int64_t written = 0;
    int starts = 0;
};

class ScriptedSink final : public AudioSink {
public:
    explicit ScriptedSink(ScriptedDevice& device)
        : m_device(device)
    {
    }
    void prepare() override { ++m_device.prepared; }
    bool start() override
    {
        ++m_device.starts;
        return m_device.startWorks;
    }
    std::string refusal() const override { return m_device.refusal; }
    std::int64_t writableBytes() override { return 1 << 20; }
    void write(std::span<const char> bytes) override
    {
        m_device.written += static_cast<std::int64_t>(bytes.size()) / kBytesPerSampleFrame;
    }
    std::int64_t playedFrames() override { return m_device.broken ? 0 : m_device.played; }
    void stop() override { }
    bool failed() override { return m_device.broken; }

private:
    ScriptedDevice& m_device;
};

class FallbackAudioSinkTest : public testing::Test {
protected:
    ManualClock clock;
    ScriptedDevice device;
    std::vector<std::string> told; // what the user was told, in order
    FallbackAudioSink sink { std::make_unique<ScriptedSink>(device),
        std::make_unique<NullAudioSink>(clock, 1000),
        [this](const std::string& why) { told.push_back(why); } };
    std::vector<char> frames(std::int64_t count)
    {
        return std::vector<char>(static_cast<std::size_t>(count) * kBytesPerSampleFrame);
    }
};

TEST_F(FallbackAudioSinkTest, PlaysSilentlyWhenThereIsNoDevice)
{
    device.startWorks = false;
    ASSERT_TRUE(sink.start());
    EXPECT_TRUE(sink.onFallback());
    sink.write(frames(44100));
    clock.advance(100);
    EXPECT_EQ(sink.playedFrames(), 4410);
    EXPECT_EQ(device.written, 0);
}

TEST_F(FallbackAudioSinkTest, CarriesOnFromWhereABrokenDeviceStopped)
{
    ASSERT_TRUE(sink.start());
    EXPECT_FALSE(sink.onFallback());
    sink.write(frames(20000));
    device.played = 5000;
    EXPECT_EQ(sink.playedFrames(), 5000);

    device.broken = true;
    EXPECT_EQ(sink.playedFrames(), 5000);
    EXPECT_TRUE(sink.onFallback());
    clock.advance(100);
    EXPECT_EQ(sink.playedFrames(), 9410);
    clock.advance(1000);
    EXPECT_EQ(sink.playedFrames(), 20000) << "what was written plays out, then it halts";

    // The next stream tries the device again.
    device.broken = false;
    ASSERT_TRUE(sink.start());
    EXPECT_FALSE(sink.onFallback());
    EXPECT_EQ(device.starts, 2);
}

// The user hears why the sound goes nowhere once, not at every play; when the sound server
// plays again, a later loss is told again.
TEST_F(FallbackAudioSinkTest, TellsOncePerLossWhyThereIsNoSound)
{
    device.startWorks = false;
    ASSERT_TRUE(sink.start());
    sink.stop();
    ASSERT_TRUE(sink.start());
    EXPECT_EQ(told, (std::vector<std::string> { FallbackAudioSink::kNoServer }));
    EXPECT_EQ(device.starts, 2) << "every start asks the server again";

    // The server is back: the next start plays through it and tells nothing.
    device.startWorks = true;
    sink.stop();
    ASSERT_TRUE(sink.start());
    EXPECT_FALSE(sink.onFallback());
    EXPECT_EQ(told.size(), 1u);

    // It goes away while playing.
    sink.write(frames(1000));
    device.broken = true;
    sink.playedFrames();
    EXPECT_TRUE(sink.onFallback());
    EXPECT_EQ(told,
        (std::vector<std::string> {
            FallbackAudioSink::kNoServer, FallbackAudioSink::kServerGone }));
}

// A sink that knows why it cannot play (its sound module is missing) has that told, not that
// no sound server answers; preparing reaches the real sink.
TEST_F(FallbackAudioSinkTest, TellsTheSinksOwnReasonAndPreparesIt)
{
    sink.prepare();
    EXPECT_EQ(device.prepared, 1);
    device.startWorks = false;
    device.refusal = "its sound module vantrak-audio.so is missing";
    ASSERT_TRUE(sink.start());
    EXPECT_TRUE(sink.onFallback());
    EXPECT_EQ(told, (std::vector<std::string> { device.refusal }));
}

} // namespace
} // namespace vantrak
