/*
 * Drives a CdDevice over a simulated drive and checks its modes, positions, targets and callbacks.
 * A test issues commands, moves the manual clock and reads back Mode() and Position(), so a play
 * of several minutes takes no real time and its end can be pinned to the millisecond. Expected
 * values are worked out from the disc of threeTracks() at 75 frames a second, so a changed track
 * length means new constants and new case tables. In TMSF a bare track number equals the start of
 * that track, which is why a position is often compared with just 1, 2 or 3.
 */
#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/clock.h"
#include "platform/simulateddrive.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vantrak {
namespace {

// Track 1 3:20.50 (15050 frames, from frame 150), track 2 4:05 (18375 frames, from 15200),
// track 3 5:10.12 (23262 frames, from 33575); the disc ends at frame 56837.
DiscContents threeTracks()
{
    return simulatedDisc({ { 3, 20, 50 }, { 4, 5, 0 }, { 5, 10, 12 } });
}

// 15050 frames / 75 is 200666.67 ms, rounded up: at 200666 ms only 15049 whole frames have gone
// by, and the position is still in track 1.
constexpr std::int64_t kTrack1Ms = 200667; // first ms at which track 1 has been played
constexpr std::int64_t kTrack2Ms = 245000; // 18375 frames exactly
constexpr std::int64_t kTrack3Ms = 310160; // 23262 frames exactly

// A device opened in TMSF over a simulated drive on a manual clock, as the player opens it.
struct Rig {
    // Pass std::nullopt for a drive with no disc in it; the device is opened all the same.
    explicit Rig(std::optional<DiscContents> disc = threeTracks())
    {
        auto owned = disc ? std::make_unique<SimulatedDrive>(clock, std::move(*disc))
                          : std::make_unique<SimulatedDrive>(clock);
        // Taken before the move, which leaves owned null. The device owns the drive; this pointer
        // only lets a test insert discs behind the device's back.
        drive = owned.get();
        device = std::make_unique<CdDevice>(std::move(owned));
        // Hooked up before Open, so commands starts with that Open and tests that count entries
        // must include it. The callback captures this, so a Rig has to stay where it was built.
        device->onCommand = [this](std::string_view c) { commands.emplace_back(c); };
        device->Command(DeviceCommand::Open);
        device->setTimeFormat(kTimeFormatTmsf);
    }

    // An argument left out is not set at all, which differs from passing 0: without From, play
    // starts at the current position, and without To it runs to the end of the disc.
    void play(std::optional<std::int32_t> from = {}, std::optional<std::int32_t> to = {})
    {
        if (from)
            device->setFrom(*from);
        if (to)
            device->setTo(*to);
        device->Command(DeviceCommand::Play);
    }

    void seek(std::int32_t to)
    {
        device->setTo(to);
        device->Command(DeviceCommand::Seek);
    }

    // Declared before the device, so it is destroyed after the drive that was built on it.
    ManualClock clock;
    SimulatedDrive* drive = nullptr;
    std::unique_ptr<CdDevice> device;
    std::vector<std::string> commands;
};

// Built by hand because Rig opens the device in its constructor.
TEST(CdDevice, ModeBeforeOpenIsOpenAndCommandsDoNothing)
{
    ManualClock clock;
    auto owned = std::make_unique<SimulatedDrive>(clock, threeTracks());
    auto* drive = owned.get();
    CdDevice device(std::move(owned));

    EXPECT_EQ(device.Mode(), kModeOpen);
    device.Command(DeviceCommand::Play);
    // Asks the drive itself: the unopened device reads kModeOpen whatever the drive does, so
    // Mode() would not show a play that got through.
    EXPECT_EQ(drive->state(), Drive::State::Stopped);
    EXPECT_EQ(device.Tracks(), 0);

    device.Command(DeviceCommand::Open);
    EXPECT_EQ(device.Mode(), kModeStopped);
    EXPECT_EQ(device.Tracks(), 3);
}

TEST(CdDevice, EjectThenInsertGoesOpenNotReadyStopped)
{
    Rig rig;
    rig.device->Command(DeviceCommand::Eject);
    EXPECT_EQ(rig.device->Mode(), kModeOpen);

    rig.drive->insert(threeTracks());
    EXPECT_EQ(rig.device->Mode(), kModeNotReady);
    EXPECT_EQ(rig.device->Tracks(), 0);
    // One millisecond short of the load time, then exactly on it, to fix the moment at which the
    // disc becomes readable.
    rig.clock.advance(kSimulatedLoadMs - 1);
    EXPECT_EQ(rig.device->Mode(), kModeNotReady);
    rig.clock.advance(1);
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
    EXPECT_EQ(rig.device->Tracks(), 3);
    EXPECT_EQ(rig.device->Position(), 1);
}

TEST(CdDevice, DiscAlreadyPlayingReadsPlayingAtOnce)
{
    Rig rig(std::nullopt);
    EXPECT_EQ(rig.device->Mode(), kModeOpen);
    // Unlike insert(), this needs no load time: the clock does not move before the mode is read.
    rig.drive->insertPlaying(threeTracks(), 2);
    EXPECT_EQ(rig.device->Mode(), kModePlaying);
    EXPECT_EQ(rig.device->Position(), 2);
    // 65400 ms is 4905 frames, or 65 seconds and 30 frames into track 2.
    rig.clock.advance(65'400);
    EXPECT_EQ(rig.device->Position(), PackTmsf(2, 1, 5, 30));
}

TEST(CdDevice, PlayToToHaltsAtTheNextTrackStart)
{
    Rig rig;
    // To names the track at whose start play halts, so track 3 itself is not heard.
    rig.play(2, 3);
    EXPECT_EQ(rig.device->Mode(), kModePlaying);
    rig.clock.advance(kTrack2Ms - 1);
    EXPECT_EQ(rig.device->Mode(), kModePlaying);
    // 244999 ms is 18374.9 frames; the part frame is dropped, which gives 4:04.74, the last frame
    // of track 2.
    EXPECT_EQ(rig.device->Position(), PackTmsf(2, 4, 4, 74));
    rig.clock.advance(1);
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
    EXPECT_EQ(rig.device->Position(), 3);
    // More time must not move a halted position.
    rig.clock.advance(60'000);
    EXPECT_EQ(rig.device->Position(), 3);
}

TEST(CdDevice, PlayToTheEndHaltsAtTheEndOfTheLastTrack)
{
    Rig rig;
    rig.play(3);
    rig.clock.advance(kTrack3Ms - 1);
    EXPECT_EQ(rig.device->Mode(), kModePlaying);
    rig.clock.advance(1);
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
    // No track starts after the last one, so the halt reads as the full length of track 3 rather
    // than as a bare track number.
    EXPECT_EQ(rig.device->Position(), PackTmsf(3, 5, 10, 12));
}

TEST(CdDevice, ToBeyondTheLastTrackMeansTheEndOfTheDisc)
{
    Rig rig;
    rig.play(3, 9);
    rig.clock.advance(kTrack3Ms);
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
    EXPECT_EQ(rig.device->Position(), PackTmsf(3, 5, 10, 12));
}

TEST(CdDevice, PlayWithoutFromStartsAtTheCurrentPosition)
{
    Rig rig;
    rig.seek(PackTmsf(2, 1, 0, 0));
    rig.play();
    rig.clock.advance(2000);
    EXPECT_EQ(rig.device->Position(), PackTmsf(2, 1, 2, 0));
}

TEST(CdDevice, PositionFollowsTheClockAcrossTracks)
{
    struct Case {
        const char* name;
        std::int64_t elapsedMs;
        std::int32_t tmsf;
    };
    // Times are cut down to whole frames: 14 ms is 1.05 frames and reads as frame 1, while 13 ms
    // would still read as frame 0. The pair around kTrack1Ms checks both sides of a track
    // boundary.
    const Case cases[] = {
        { "start", 0, 1 },
        { "one_second", 1000, PackTmsf(1, 0, 1, 0) },
        { "one_frame", 14, PackTmsf(1, 0, 0, 1) },
        { "last_frame_of_track_1", kTrack1Ms - 1, PackTmsf(1, 3, 20, 49) },
        { "start_of_track_2", kTrack1Ms, 2 },
        { "into_track_2", kTrack1Ms + 65'400, PackTmsf(2, 1, 5, 30) },
        { "into_track_3", kTrack1Ms + kTrack2Ms + 1000, PackTmsf(3, 0, 1, 0) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.play();
        rig.clock.advance(c.elapsedMs);
        EXPECT_EQ(rig.device->Mode(), kModePlaying);
        EXPECT_EQ(rig.device->Position(), c.tmsf);
    }
}

TEST(CdDevice, TrackQueriesInBothTimeFormats)
{
    struct Case {
        int format;
        int track;
        std::int32_t length;
        std::int32_t position;
    };
    // A TMSF length is packed without a track number, a TMSF position with one. Milliseconds are
    // cut down, so track 1 is 200666 long here, one less than kTrack1Ms, and track 2 starts at
    // 15200 / 75 = 202.666 seconds. Tracks 0 and 4 are not on the disc and give 0.
    const Case cases[] = {
        { kTimeFormatTmsf, 1, PackMsf(3, 20, 50), 1 },
        { kTimeFormatTmsf, 2, PackMsf(4, 5, 0), 2 },
        { kTimeFormatTmsf, 3, PackMsf(5, 10, 12), 3 },
        { kTimeFormatTmsf, 0, 0, 0 },
        { kTimeFormatTmsf, 4, 0, 0 },
        { kTimeFormatMilliseconds, 1, 200'666, 2000 },
        { kTimeFormatMilliseconds, 2, 245'000, 202'666 },
        { kTimeFormatMilliseconds, 3, 310'160, 447'666 },
        { kTimeFormatMilliseconds, 4, 0, 0 },
    };
    // One Rig serves all cases, as each sets both the format and the track before it asks.
    Rig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " track " << c.track);
        rig.device->setTimeFormat(c.format);
        rig.device->setTrack(c.track);
        EXPECT_EQ(rig.device->TrackLength(), c.length);
        EXPECT_EQ(rig.device->TrackPosition(), c.position);
    }
}

TEST(CdDevice, StartIsTheStartOfTrack1)
{
    Rig rig;
    EXPECT_EQ(rig.device->Start(), 1);
    rig.device->setTimeFormat(kTimeFormatMilliseconds);
    // Track 1 starts at frame 150, and 150 / 75 is 2 seconds: milliseconds count from the start of
    // the disc, not of the track.
    EXPECT_EQ(rig.device->Start(), 2000);
}

TEST(CdDevice, UnknownTimeFormatIsIgnored)
{
    Rig rig;
    // Set away from Rig's TMSF first, so that a fall back to that format would be noticed too.
    rig.device->setTimeFormat(kTimeFormatMilliseconds);
    rig.device->setTimeFormat(3);
    EXPECT_EQ(rig.device->TimeFormat(), kTimeFormatMilliseconds);
}

TEST(CdDevice, FromAndToApplyToTheNextCommandOnly)
{
    // Open on the open device stands for a command that changes nothing on the drive.
    const DeviceCommand between[]
        = { DeviceCommand::Stop, DeviceCommand::Seek, DeviceCommand::Eject, DeviceCommand::Open };
    for (const auto command : between) {
        SCOPED_TRACE(std::string(CommandName(command)));
        Rig rig;
        rig.device->setFrom(2);
        rig.device->setTo(3);
        rig.device->setNotify(true);
        rig.device->Command(command);
        EXPECT_FALSE(rig.device->From());
        EXPECT_FALSE(rig.device->To());
        EXPECT_FALSE(rig.device->Notify());
        if (rig.device->Mode() == kModeOpen)
            continue; // an ejected disc plays nothing whatever was set
        // A seek consumed To (the start of track 3); Play then runs from there to the end.
        const int startTrack = TrackOf(rig.device->Position());
        // After Stop or Open the play starts in track 1, and 246 seconds later it is 45 seconds
        // into track 2. Had From = 2 survived, it would have halted at track 3 after 245 seconds.
        // After Seek it starts at track 3, which lasts 310 seconds and so is still playing.
        rig.play();
        rig.clock.advance(kTrack2Ms + 1000);
        EXPECT_EQ(rig.device->Mode(), kModePlaying);
        EXPECT_EQ(TrackOf(rig.device->Position()), startTrack == 3 ? 3 : 2);
    }
}

TEST(CdDevice, SeekWhileHaltedStaysHalted)
{
    Rig rig;
    rig.seek(PackTmsf(2, 1, 0, 0));
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
    rig.clock.advance(5000);
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
    EXPECT_EQ(rig.device->Position(), PackTmsf(2, 1, 0, 0));
}

TEST(CdDevice, SeekWhilePlayingContinuesFromTheTargetTowardsTheSameEnd)
{
    Rig rig;
    rig.play(1, 2);
    rig.clock.advance(1000);
    rig.seek(PackTmsf(1, 3, 0, 0));
    EXPECT_EQ(rig.device->Mode(), kModePlaying);
    EXPECT_EQ(rig.device->Position(), PackTmsf(1, 3, 0, 0));
    rig.clock.advance(1000);
    EXPECT_EQ(rig.device->Position(), PackTmsf(1, 3, 1, 0));
    // From 3:00.00 track 1 has 20 seconds and 50 frames left. These 20 seconds and the one before
    // pass that point, so play halts at the start of track 2, the end set by the first play.
    rig.clock.advance(20'000);
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
    EXPECT_EQ(rig.device->Position(), 2);
}

TEST(CdDevice, StopKeepsThePositionAndPlayResumesThere)
{
    Rig rig;
    rig.play();
    rig.clock.advance(10'000);
    rig.device->Command(DeviceCommand::Stop);
    // Time spent stopped does not count: the position stays at 10 seconds and the next play goes
    // on from there.
    rig.clock.advance(10'000);
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
    EXPECT_EQ(rig.device->Position(), PackTmsf(1, 0, 10, 0));
    rig.play();
    rig.clock.advance(1000);
    EXPECT_EQ(rig.device->Position(), PackTmsf(1, 0, 11, 0));
}

TEST(CdDevice, PlayOfAnEmptyRangeIsRefused)
{
    Rig rig;
    // The range ends before it begins. The refused play also leaves the position alone: it stays
    // at track 1 and does not jump to From.
    rig.play(3, 2);
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
    EXPECT_EQ(rig.device->Position(), 1);
}

TEST(CdDevice, TmsfTargetsAreClampedToTheDisc)
{
    struct Case {
        const char* name;
        std::int32_t target;
        std::int32_t position;
    };
    // A time beyond its track runs on into the next: 4:10 in track 2, which lasts 4:05, is 5
    // seconds into track 3. Only the ends of the disc clamp.
    const Case cases[] = {
        { "bare_track", 2, 2 },
        { "inside_track", PackTmsf(2, 1, 5, 30), PackTmsf(2, 1, 5, 30) },
        { "past_the_track_end", PackTmsf(2, 4, 10, 0), PackTmsf(3, 0, 5, 0) },
        { "past_the_disc_end", PackTmsf(3, 9, 0, 0), PackTmsf(3, 5, 10, 12) },
        { "track_beyond_the_last", 7, PackTmsf(3, 5, 10, 12) },
        { "track_0", 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.seek(c.target);
        EXPECT_EQ(rig.device->Position(), c.position);
    }
}

TEST(CdDevice, MillisecondPositionsAreAbsoluteDiscTime)
{
    struct Case {
        const char* name;
        std::int32_t target;
        std::int32_t ms;
        std::int32_t tmsf;
    };
    // Seeking rounds up to a whole frame and reading cuts down to a whole millisecond. 12005 ms is
    // frame 900.4, so the seek goes to frame 901, which reads back as 12013. The disc ends at
    // frame 56837, which is 757826 ms.
    const Case cases[] = {
        { "start_of_disc", 2000, 2000, 1 },
        { "ten_seconds_in", 12'000, 12'000, PackTmsf(1, 0, 10, 0) },
        { "between_frames", 12'005, 12'013, PackTmsf(1, 0, 10, 1) },
        { "start_of_track_2", 202'666, 202'666, 2 },
        { "before_the_disc", -5000, 2000, 1 },
        { "inside_the_lead_in", 1000, 2000, 1 },
        { "past_the_end", 900'000, 757'826, PackTmsf(3, 5, 10, 12) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.device->setTimeFormat(kTimeFormatMilliseconds);
        rig.seek(c.target);
        EXPECT_EQ(rig.device->Position(), c.ms);
        rig.device->setTimeFormat(kTimeFormatTmsf);
        EXPECT_EQ(rig.device->Position(), c.tmsf);
    }
}

TEST(CdDevice, AMillisecondPositionReadBackSeeksToTheSameFrame)
{
    Rig rig;
    rig.device->setTimeFormat(kTimeFormatMilliseconds);
    // 200 ms span 15 frames, so every way a millisecond can fall within a frame is met. For
    // example 2001 seeks to frame 151, which reads 2013, and 2013 is frame 150.98, which rounds up
    // to 151 again.
    for (std::int32_t ms = 2000; ms < 2200; ++ms) {
        rig.seek(ms);
        const auto read = rig.device->Position();
        rig.seek(read);
        ASSERT_EQ(rig.device->Position(), read) << "after seeking to " << ms;
    }
}

TEST(CdDevice, ScanStepWhilePlayingMovesOnByTheInterval)
{
    Rig rig;
    rig.play();
    rig.clock.advance(30'000);
    rig.device->setTimeFormat(kTimeFormatMilliseconds);
    const auto before = rig.device->Position();
    // 30 seconds plus 9.4 seconds is 39 seconds and 30 frames into track 1. The play that follows
    // has no From, so it goes on from this target.
    rig.seek(before + 9400);
    rig.play();
    rig.device->setTimeFormat(kTimeFormatTmsf);
    EXPECT_EQ(rig.device->Mode(), kModePlaying);
    EXPECT_EQ(rig.device->Position(), PackTmsf(1, 0, 39, 30));
}

TEST(CdDevice, PrevAndNextActions)
{
    struct Case {
        const char* name;
        bool playing;
        int fromTrack;
        bool next;
        int toTrack;
    };
    const Case cases[] = {
        { "playing_prev_from_track_2", true, 2, false, 1 },
        { "playing_prev_at_track_1", true, 1, false, 1 },
        { "playing_next_from_track_1", true, 1, true, 2 },
        { "playing_next_at_the_last_track", true, 3, true, 3 },
        { "halted_prev_from_track_3", false, 3, false, 2 },
        { "halted_prev_at_track_1", false, 1, false, 1 },
        { "halted_next_from_track_2", false, 2, true, 3 },
        { "halted_next_at_the_last_track", false, 3, true, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // Starts 30 seconds into the track, so that a Prev which merely restarted the current
        // track would be caught. At either end of the disc the first or last track is restarted
        // instead.
        rig.seek(PackTmsf(c.fromTrack, 0, 30, 0));
        if (c.playing)
            rig.play();
        if (c.next)
            rig.device->NextAction();
        else
            rig.device->PrevAction();
        EXPECT_EQ(rig.device->Mode(), c.playing ? kModePlaying : kModeStopped);
        EXPECT_EQ(rig.device->Position(), c.toTrack);
        EXPECT_EQ(rig.commands.back(), c.next ? "Next" : "Prev");
    }
}

TEST(CdDevice, NextWhilePlayingPlaysOnToTheEndOfTheDisc)
{
    Rig rig;
    rig.play(1, 2);
    rig.device->NextAction();
    // The first play was to halt at track 2. Next drops that end, so play passes through all of
    // track 2 and is one second into track 3.
    rig.clock.advance(kTrack2Ms + 1000);
    EXPECT_EQ(rig.device->Mode(), kModePlaying);
    EXPECT_EQ(rig.device->Position(), PackTmsf(3, 0, 1, 0));
}

TEST(CdDevice, DataTrackIsListedButPassedOver)
{
    Rig rig(simulatedDisc({ { 3, 0, 0 }, { 2, 0, 0, false }, { 1, 0, 0 } }));
    rig.device->setTrack(2);
    EXPECT_EQ(rig.device->TrackLength(), PackMsf(2, 0, 0));

    rig.play();
    // The three minutes of track 1 and one second more: the two-minute data track takes no playing
    // time.
    rig.clock.advance(180'000 + 1000);
    EXPECT_EQ(rig.device->Position(), PackTmsf(3, 0, 1, 0));

    // This range holds nothing but data, so play is over at once and rests at its end. The
    // position moves back from one second into track 3 to its start, unlike the refused play(3,
    // 2), which moves nothing.
    rig.play(2, 3);
    EXPECT_EQ(rig.device->Mode(), kModeStopped);
    EXPECT_EQ(rig.device->Position(), 3);
}

TEST(CdDevice, EmptyDriveDoesNothingAndAnswersZero)
{
    using Query = std::function<std::int32_t(CdDevice&)>;
    const std::pair<const char*, Query> queries[] = {
        { "Position", [](CdDevice& d) { return d.Position(); } },
        { "Start", [](CdDevice& d) { return d.Start(); } },
        { "Tracks", [](CdDevice& d) { return d.Tracks(); } },
        { "TrackLength", [](CdDevice& d) { return d.TrackLength(); } },
        { "TrackPosition", [](CdDevice& d) { return d.TrackPosition(); } },
    };
    Rig rig(std::nullopt);
    int notified = 0;
    rig.device->onNotify = [&] { ++notified; };
    rig.device->setTrack(1);
    for (const auto command :
        { DeviceCommand::Stop, DeviceCommand::Play, DeviceCommand::Seek, DeviceCommand::Eject }) {
        rig.device->setFrom(1);
        rig.device->setTo(2);
        rig.device->setNotify(true);
        rig.device->Command(command);
    }
    rig.device->PrevAction();
    rig.device->NextAction();
    EXPECT_EQ(rig.device->Mode(), kModeOpen);
    // Notify was set before four of the commands, yet none of them did anything that could be
    // notified.
    EXPECT_EQ(notified, 0);
    for (const auto& [name, query] : queries) {
        SCOPED_TRACE(name);
        EXPECT_EQ(query(*rig.device), 0);
    }
    // Every command was still reported.
    EXPECT_EQ(rig.commands.size(), 7u);
}

TEST(CdDevice, QueriesWhileNotReadyAnswerZero)
{
    Rig rig(std::nullopt);
    rig.drive->insert(threeTracks());
    rig.device->setTrack(1);
    // Sent while the disc is still loading: it neither starts a play nor changes the mode.
    rig.play(1);
    EXPECT_EQ(rig.device->Mode(), kModeNotReady);
    EXPECT_EQ(rig.device->Tracks(), 0);
    EXPECT_EQ(rig.device->TrackLength(), 0);
    rig.device->Command(DeviceCommand::Eject);
    EXPECT_EQ(rig.device->Mode(), kModeOpen);
}

TEST(CdDevice, NotifyFiresOnlyForACommandIssuedWithIt)
{
    Rig rig;
    std::vector<int> modes;
    // Records the mode as seen from inside the callback, which shows that the stop has already
    // taken effect when the notification arrives.
    rig.device->onNotify = [&] { modes.push_back(rig.device->Mode()); };
    rig.device->Command(DeviceCommand::Play);
    rig.device->setNotify(true);
    rig.device->Command(DeviceCommand::Stop);
    // Issued without Notify: a flag left over from the Stop would add a second entry.
    rig.device->Command(DeviceCommand::Play);
    EXPECT_EQ(modes, std::vector<int> { kModeStopped });
}

TEST(CdDevice, CommandsAreReportedWithTheirValues)
{
    struct Case {
        DeviceCommand command;
        std::optional<std::int32_t> from;
        std::optional<std::int32_t> to;
        const char* text;
    };
    // Only Play reports a range and Seek its target; Stop leaves out From and To even when they
    // are set.
    const Case cases[] = {
        { DeviceCommand::Play, 3, 5, "Play 3->5" },
        { DeviceCommand::Play, 3, std::nullopt, "Play 3->" },
        { DeviceCommand::Play, std::nullopt, 5, "Play ->5" },
        { DeviceCommand::Play, std::nullopt, std::nullopt, "Play" },
        { DeviceCommand::Seek, std::nullopt, 1, "Seek 1" },
        { DeviceCommand::Stop, 1, 2, "Stop" },
        { DeviceCommand::Eject, std::nullopt, std::nullopt, "Eject" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Rig rig;
        if (c.from)
            rig.device->setFrom(*c.from);
        if (c.to)
            rig.device->setTo(*c.to);
        rig.device->Command(c.command);
        EXPECT_EQ(rig.commands.back(), c.text);
    }
}

TEST(CdDevice, ReplacedDriveDecidesTheMode)
{
    Rig rig;
    rig.device->replaceDrive(std::make_unique<SimulatedDrive>(rig.clock));
    EXPECT_EQ(rig.device->Mode(), kModeOpen);
    // A device without any drive must still take commands and queries, and reads like one with an
    // empty drive. The raw rig.drive is not used after a replacement.
    rig.device->replaceDrive(nullptr);
    rig.device->Command(DeviceCommand::Play);
    EXPECT_EQ(rig.device->Mode(), kModeOpen);
    EXPECT_EQ(rig.device->Position(), 0);
}

} // namespace
} // namespace vantrak
