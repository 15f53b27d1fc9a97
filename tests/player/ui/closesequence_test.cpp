/*
 * Closes the main window from different disc states and checks the questions asked, the commands
 * sent, the drive's mode afterwards and whether the program ended. The table test brings the drive
 * to its starting state, queues the answers, throws away the commands sent so far and then closes.
 * Cancel at either question keeps the program running, with nothing sent and nothing saved. Two
 * further tests cover a close while scan lock is on and the settings written by the exit menu
 * item.
 */
#include "musicfixture.h"

#include <algorithm>

namespace vantrak {
namespace {

constexpr const char* kKeepPlaying = "Do you want the CD to keep playing after Vantrak closes?";
constexpr const char* kEjectNow = "Eject the CD now?";
constexpr int kKeepPlayingStyle = 35;
constexpr int kEjectStyle = 291;

// The state before the close, turned into fixture calls by the switch in the test. Halted is a
// disc put in without Play being pressed.
enum class Disc { Open, Halted, Playing };

// One expected message box: the answer is queued before the close, the text and style are compared
// after it.
struct Question {
    const char* text;
    int style;
    int answer;
};

struct Case {
    const char* name;
    Disc disc;
    // In the order they are asked. The length of the list is also the number of boxes allowed, so
    // a question too many fails the row.
    std::vector<Question> questions;
    bool closes;
    std::vector<std::string> commands; // what the close sends the device
    int modeAfter;
    // GoogleTest finds this function by its name and prints the row's name with it, in place of
    // the bytes of the struct.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class CloseSequenceTest : public MusicTest, public ::testing::WithParamInterface<Case> { };

TEST_P(CloseSequenceTest, AsksAndEndsOrStays)
{
    const Case& c = GetParam();
    switch (c.disc) {
    case Disc::Open:
        startEmpty();
        break;
    case Disc::Halted:
        startWithDisc();
        break;
    case Disc::Playing:
        startWithDisc();
        press(SoundBar::Button::Play);
        break;
    }
    // Lets the window see the state just set up before it is asked to close.
    poll();
    for (const auto& q : c.questions)
        s.boxes.answer(q.answer);
    // Drops what the setup sent, such as the command for Play, so that the comparison below covers
    // the close alone.
    takeCommands();

    EXPECT_EQ(music->close(), c.closes);

    // Asserted because the loop uses the same index for both lists.
    ASSERT_EQ(s.boxes.shown().size(), c.questions.size());
    for (std::size_t i = 0; i < c.questions.size(); ++i) {
        EXPECT_EQ(s.boxes.shown()[i].text, c.questions[i].text);
        EXPECT_EQ(s.boxes.shown()[i].style, c.questions[i].style);
    }
    EXPECT_EQ(takeCommands(), c.commands);
    EXPECT_EQ(device->Mode(), c.modeAfter);
    EXPECT_EQ(music->programEnded(), c.closes);
    // The settings are saved on every way out, and only then. (The load itself writes the
    // frame colour back, so the file is there either way.)
    const QString saved = ProfileFile(SettingsFilePath()).read("Position", "Expanded", "none");
    // "none" is the default given to the read, so it stands for a key that was not written.
    EXPECT_EQ(saved != "none", c.closes);
}

// Yes to the first question ends the asking and sends nothing. No leads on to the eject question,
// whose answer decides between Eject and Stop. A halted disc skips the first question and gets a
// Stop even before the Eject.
const Case kCases[] = {
    { "playing, keep playing", Disc::Playing, { { kKeepPlaying, kKeepPlayingStyle, kIdYes } }, true,
        {}, kModePlaying },
    { "playing, eject", Disc::Playing,
        { { kKeepPlaying, kKeepPlayingStyle, kIdNo }, { kEjectNow, kEjectStyle, kIdYes } }, true,
        { "Eject" }, kModeOpen },
    { "playing, stop", Disc::Playing,
        { { kKeepPlaying, kKeepPlayingStyle, kIdNo }, { kEjectNow, kEjectStyle, kIdNo } }, true,
        { "Stop" }, kModeStopped },
    { "playing, cancel the eject question", Disc::Playing,
        { { kKeepPlaying, kKeepPlayingStyle, kIdNo }, { kEjectNow, kEjectStyle, kIdCancel } },
        false, {}, kModePlaying },
    { "playing, cancel", Disc::Playing, { { kKeepPlaying, kKeepPlayingStyle, kIdCancel } }, false,
        {}, kModePlaying },
    { "halted, eject", Disc::Halted, { { kEjectNow, kEjectStyle, kIdYes } }, true,
        { "Stop", "Eject" }, kModeOpen },
    { "halted, leave it in", Disc::Halted, { { kEjectNow, kEjectStyle, kIdNo } }, true, { "Stop" },
        kModeStopped },
    { "halted, cancel", Disc::Halted, { { kEjectNow, kEjectStyle, kIdCancel } }, false, {},
        kModeStopped },
    { "no disc asks nothing", Disc::Open, {}, true, { "Stop" }, kModeOpen },
};

INSTANTIATE_TEST_SUITE_P(
    Paths, CloseSequenceTest, ::testing::ValuesIn(kCases), [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest takes only letters, digits and underscores in these names, so "playing, stop"
        // becomes "playing__stop". The cast is needed because isalnum is undefined for a negative
        // char.
        std::replace_if(
            name.begin(), name.end(),
            [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

TEST_F(MusicTest, ClosingDuringAnAutomaticScanIsRefusedOnceThenGoesOn)
{
    startWithDisc();
    press(SoundBar::Button::Play);
    // The flag alone makes the close refuse. The refusal clears it, so the second close goes
    // through the usual questions.
    music->player().ScanLockOn = true;
    s.boxes.answer(kIdOk);

    EXPECT_FALSE(music->close());
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text,
        "The player was Auto-Scanning.  The Auto-Scan has been disabled and the player has "
        "resumed standard play.\n\nAfter you accept this message box, you can then exit "
        "Vantrak 2.0 properly!");
    EXPECT_EQ(s.boxes.shown()[0].style, 16);
    EXPECT_FALSE(music->player().ScanLockOn);
    EXPECT_TRUE(music->player().ScanStopRequested);
    EXPECT_EQ(music->ScanLock->text(), "Scan L&ock Is Off");
    EXPECT_EQ(device->Mode(), kModePlaying);

    // Yes to keep playing is the only answer needed, as no eject question follows it.
    s.boxes.answer(kIdYes);
    EXPECT_TRUE(music->close());
    EXPECT_EQ(s.boxes.shown().back().text, kKeepPlaying);
    EXPECT_EQ(device->Mode(), kModePlaying);
}

TEST_F(MusicTest, ExitSavesWhatTheWindowHolds)
{
    startWithDisc();
    music->Elapsed->clicked(); // to mode 2
    // The disc is halted, so the one question is about ejecting, and No still ends the program.
    s.boxes.answer(kIdNo);
    music->menus.DoExit->trigger();
    EXPECT_TRUE(music->programEnded());
    // Opened after the exit, so that it reads what the exit has written.
    const ProfileFile settings(SettingsFilePath());
    EXPECT_EQ(settings.read("Position", "Elapsed", "?"), "2");
    EXPECT_EQ(settings.read("Timing", "Sensitivity", "?"), "750");
    EXPECT_EQ(settings.read("Timing", "Sensitivity 2", "?"), "1950");
    EXPECT_EQ(settings.read("Standby", "AutoS", "?"), "-1");
    EXPECT_EQ(settings.read("Position", "Expanded", "?"), "0");
    // Minimised exits keep the saved position; this one saved the window's.
    EXPECT_NE(settings.read("Position", "Top", "?"), "?");
}

} // namespace
} // namespace vantrak
