/*
 * Checks the CD device that the player talks to against a libcdio drive holding small tone images,
 * with no hardware and no real time. Commands and track selections go in through the device, time
 * moves when the test advances a manual clock, and the drive's sync lets its own thread catch up
 * before the packed track and time values are read. The fixture keeps a plain pointer to the drive
 * for clock steps and image changes; the device owns it.
 */
#include "platform/cddevice.h"
#include "platform/cdio/cdiodrive.h"
#include "platform/cdio/digitalplayback.h"
#include "platform/cdio/imagedisc.h"
#include "platform/cdio/nullaudiosink.h"
#include "platform/cdwrapper.h"
#include "testimages.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

// The player's own view of a disc image: the CD device over the libcdio drive.
class CdioDeviceTest : public testing::Test {
protected:
    test::TempFolder folder;
    ManualClock clock;
    CdioDrive* drive = nullptr;
    std::unique_ptr<CdDevice> device;

    void SetUp() override
    {
        // Track 2 is 1 s 37 frames long: its length keeps the frames.
        const auto cue
            = test::writeToneImage(folder, "disc", { { 440, 150 }, { 660, 112 }, { 880, 150 } });
        auto owned = std::make_unique<CdioDrive>(std::make_unique<ImageDisc>(cue),
            std::make_unique<DigitalPlayback>(std::make_unique<NullAudioSink>(clock)), clock);
        drive = owned.get();
        device = std::make_unique<CdDevice>(std::move(owned));
        device->Command(DeviceCommand::Open);
        drive->sync();
    }

    // Syncs first so that a command just given takes effect before time moves, then goes on in
    // steps of at most 250 ms: 600 ms becomes 250, 250 and 100.
    void advance(int ms)
    {
        drive->sync();
        for (; ms > 0; ms -= 250) {
            clock.advance(std::min(ms, 250));
            drive->sync();
        }
    }
};

TEST_F(CdioDeviceTest, ReportsTheTableOfContentsInPackedValues)
{
    EXPECT_EQ(device->Mode(), kModeStopped);
    EXPECT_EQ(device->Tracks(), 3);
    EXPECT_EQ(device->Start(), PackTmsf(1, 0, 0, 0));
    device->setTrack(2);
    EXPECT_EQ(device->TrackLength(), PackMsf(0, 1, 37));
    EXPECT_EQ(device->TrackPosition(), PackTmsf(2, 0, 0, 0));
    EXPECT_EQ(ReadDiscIdentity(*device),
        (DiscIdentity { PackMsf(0, 2, 0), PackMsf(0, 1, 37), PackMsf(0, 2, 0) }));
    // Reading the identity looks beyond track 2, yet the track selected before it must still be
    // selected afterwards.
    EXPECT_EQ(device->Track(), 2);
}

TEST_F(CdioDeviceTest, PlaysFromTrackToTrackAndHaltsThere)
{
    device->setFrom(1);
    device->setTo(2);
    device->Command(DeviceCommand::Play);
    EXPECT_EQ(device->Mode(), kModePlaying);
    advance(1000);
    EXPECT_EQ(device->Position(), PackTmsf(1, 0, 1, 0));
    advance(1000);
    EXPECT_EQ(device->Mode(), kModeStopped);
    // Track 1 is 150 frames, 2 s at 75 frames a second, so play halts on the first frame of track
    // 2 without playing any of it.
    EXPECT_EQ(device->Position(), PackTmsf(2, 0, 0, 0));
}

TEST_F(CdioDeviceTest, EjectShowsTheOpenTrayAndAnInsertedImageLoads)
{
    device->Command(DeviceCommand::Eject);
    EXPECT_EQ(device->Mode(), kModeOpen);
    EXPECT_EQ(device->Tracks(), 0);
    drive->insertImage(test::writeToneImage(folder, "other", { { 440, 75 } }).string());
    drive->sync();
    EXPECT_EQ(device->Mode(), kModeStopped);
    EXPECT_EQ(device->Tracks(), 1);
}

} // namespace
} // namespace vantrak
