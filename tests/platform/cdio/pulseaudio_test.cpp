#include "monitorrecorder.h"
#include "platform/cdio/cdiodrive.h"
#include "platform/cdio/digitalplayback.h"
#include "platform/cdio/imagedisc.h"
#include "platform/cdio/qtaudio/qtaudiosink.h"
#include "testimages.h"
#include "toneanalysis.h"

#include <QMediaDevices>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

using namespace std::chrono_literals;

constexpr double kTones[] = { 440, 660, 880 };
// Sector windows either side of a boundary may hear both tones.
constexpr int kBoundaryWindows = 2;
// Every stop and play restarts the stream; a long session does it many times.
constexpr int kRestarts = 12;
// The drive fills the sink every 100 ms: the room after a start has to outlast two of those.
constexpr std::int64_t kLeastRoomBytes = kSampleRate / 5 * kBytesPerSampleFrame;

const char* testSink()
{
    const char* sink = std::getenv("VANTRAK_TEST_PULSE_SINK");
    return sink == nullptr || *sink == '\0' ? nullptr : sink;
}

QAudioDevice outputNamed(const char* sink)
{
    for (const QAudioDevice& device : QMediaDevices::audioOutputs()) {
        if (device.id() == QByteArray(sink))
            return device;
    }
    return {};
}

// Real sound through a real PulseAudio server: the sink's monitor is recorded and checked.
TEST(PulseAudio, PlaysTheTonesOfTheRightTracksInOrder)
{
    const char* sink = testSink();
    if (sink == nullptr)
        GTEST_SKIP() << "VANTRAK_TEST_PULSE_SINK is not set: no PulseAudio server to play through";
    const QAudioDevice output = outputNamed(sink);
    ASSERT_FALSE(output.isNull()) << "the sound server has no sink " << sink;

    const test::TempFolder folder;
    // 0.8 s of 440 Hz, 1.2 s of 660 Hz, 1 s of 880 Hz; tracks 2 and 3 are played.
    const auto cue
        = test::writeToneImage(folder, "disc", { { 440, 60 }, { 660, 90 }, { 880, 75 } });
    const SystemClock clock;
    test::MonitorRecorder recorder;
    ASSERT_TRUE(recorder.start(sink)) << "parec cannot be started";
    ASSERT_TRUE(recorder.waitFor(kSampleRate / 10, 5s)) << "the monitor records nothing";

    CdioDrive drive(std::make_unique<ImageDisc>(cue),
        std::make_unique<DigitalPlayback>(std::make_unique<QtAudioSink>(output)), clock);
    drive.sync();
    ASSERT_EQ(drive.state(), Drive::State::Stopped) << drive.loadProblem();
    drive.play(210, 99999);

    // Real time has to pass here: the sound server plays at its own pace.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (drive.state() == Drive::State::Playing && std::chrono::steady_clock::now() < deadline)
        recorder.waitForMore(100ms);
    EXPECT_EQ(drive.state(), Drive::State::Stopped);
    EXPECT_EQ(drive.positionFrame(), 375);
    recorder.waitFor(recorder.received() + kSampleRate / 5 * kChannels, 2s);

    auto runs = test::toneRuns(recorder.stop(), kTones);
    while (!runs.empty() && runs.front().frequency == 0)
        runs.erase(runs.begin());
    while (!runs.empty() && runs.back().frequency == 0)
        runs.pop_back();
    ASSERT_EQ(runs.size(), 2u) << test::describe(runs);
    EXPECT_EQ(runs[0].frequency, 660) << test::describe(runs);
    EXPECT_NEAR(runs[0].windows, 90, kBoundaryWindows) << test::describe(runs);
    EXPECT_EQ(runs[1].frequency, 880) << test::describe(runs);
    EXPECT_NEAR(runs[1].windows, 75, kBoundaryWindows) << test::describe(runs);
}

// The server grants a stream less buffer than asked; a restart must not ask for only that.
TEST(PulseAudio, EveryRestartOffersTheFullBuffer)
{
    const char* sink = testSink();
    if (sink == nullptr)
        GTEST_SKIP() << "VANTRAK_TEST_PULSE_SINK is not set: no PulseAudio server to play through";
    const QAudioDevice output = outputNamed(sink);
    ASSERT_FALSE(output.isNull()) << "the sound server has no sink " << sink;

    QtAudioSink audio(output);
    for (int start = 0; start < kRestarts; ++start) {
        ASSERT_TRUE(audio.start()) << "start " << start;
        EXPECT_GE(audio.writableBytes(), kLeastRoomBytes) << "start " << start;
        audio.stop();
    }
}

} // namespace
} // namespace vantrak
