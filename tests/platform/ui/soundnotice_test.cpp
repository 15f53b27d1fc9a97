#include "platform/ui/messageboxes.h"
#include "platform/ui/soundnotice.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <thread>

namespace vantrak {
namespace {

// The drive's thread reports; the window's thread shows one box that says what is wrong, why,
// and what to check, after whatever it was doing.
TEST(SoundProblemNotice, ShowsTheReasonFromTheDrivesThreadInOneBox)
{
    ScriptedMessageBoxes boxes;
    SoundProblemNotice notice;
    notice.setBoxes(&boxes);
    std::thread drive(
        [&notice] { notice.report("no sound server (PulseAudio or PipeWire) answers"); });
    drive.join();
    EXPECT_TRUE(boxes.shown().empty()) << "shown on the window's thread, not the drive's";

    boxes.answer(kIdOk);
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const auto& box = boxes.shown()[0];
    EXPECT_EQ(box.style, kMbOk + kMbIconExclamation);
    EXPECT_TRUE(box.text.startsWith(
        "Vantrak cannot play sound: no sound server (PulseAudio or PipeWire) answers."));
    EXPECT_TRUE(box.text.contains("pactl info"));
    EXPECT_TRUE(box.text.contains("goes on without sound"));
}

// A report that comes before the window exists is shown once there is one.
TEST(SoundProblemNotice, AnEarlyReportWaitsForTheWindow)
{
    ScriptedMessageBoxes boxes;
    SoundProblemNotice notice;
    notice.report("the sound server stopped answering while playing");
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.shown().empty());
    boxes.answer(kIdOk);
    notice.setBoxes(&boxes);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(
        "Vantrak cannot play sound: the sound server stopped answering while playing."));
}

} // namespace
} // namespace vantrak
