// The settings file as the window reads it when it loads and writes it when it closes.

#include "platform/singleinstance.h"
#include "platform/ui/drawingsurface.h"
#include "player/ui/soundbar.h"
#include "player/ui/startup.h"
#include "programming/fittotape.h"
#include "shell/settings.h"
#include "shellwindowfixture.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

namespace vantrak {
namespace {

// The caption comes as a UTF-16 standard string and is converted so it can be compared with a
// label's text.
QString fitCaption(TapeLength length)
{
    return QString::fromStdU16String(FitCaption(length));
}

TEST_F(ShellWindowTest, FirstStartWritesTheSeventeenKeysAndOpensAtTheTopLeft)
{
    QTemporaryDir lockDir;
    // The lock file lies in a temporary folder of its own, so another running copy can't hold it.
    SingleInstance instance(lockDir.filePath("vantrak.lock"));
    device = std::make_unique<CdDevice>(std::make_unique<SimulatedDrive>(s.clock));
    // Goes through the program's own start, because the other tests' startEmpty() doesn't write
    // the default keys; they call WriteDefaultSettings() where they need them.
    music = StartVantrak(s.services(), *device, instance);
    ASSERT_TRUE(music);

    // The load puts the frame colour back at once, with the blank of a saved number.
    EXPECT_EQ(settingsBytes(),
        "[Mixer]\nAppName=\n\n"
        "[Position]\nTop=\nLeft=\nAutoClose=0\nElapsed=2\nExpanded=-1\n\n"
        "[Colors]\nFrames= 3\n\n"
        "[ItalicDisplays]\nOn=-1\n\n"
        "[IconClock]\nOn=-1\n\n"
        "[Readouts]\nBlack=-1\nShowFrames=-1\nTape=1\nSuppress=0\n\n"
        "[SavePosition]\nTop=1\nLeft=1\n\n"
        "[DefCat]\nCat=5\nUD=\n");
    // Top and Left are written empty and count as 0. The checks that follow trace back to the
    // other keys: Elapsed=2 gives mode 2, Expanded=-1 an open selection, Frames= 3 the dark blue
    // item and Tape=1 the thirty minute caption.
    EXPECT_EQ(music->pos(), QPoint(0, 0));
    EXPECT_EQ(music->player().TimeDisplayMode, 2);
    EXPECT_TRUE(music->options().SelectionExpanded);
    EXPECT_TRUE(music->menus.DoDkBlue->isChecked());
    EXPECT_EQ(music->FitCap->text(), fitCaption(TapeLength::Thirty));
}

TEST_F(ShellWindowTest, TimeDisplayModeComesFromElapsed)
{
    struct Case {
        const char* name;
        const char* file; // nullptr: the file the program makes at first start
        int mode;
    };
    // A missing key, 0 and -1 fall back to mode 1, while 3 and 4 are taken as they stand and the
    // blank before the 4 makes no difference. The damaged file test covers the upper side, where 7
    // also gives 1.
    const Case cases[] = {
        { "made_by_the_program", nullptr, 2 },
        { "no_elapsed_key", "[Position]\nTop=0\n", 1 },
        { "zero", "[Position]\nElapsed=0\n", 1 },
        { "minus_one", "[Position]\nElapsed=-1\n", 1 },
        { "three", "[Position]\nElapsed=3\n", 3 },
        { "four_with_blank", "[Position]\nElapsed= 4\n", 4 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file)
            writeSettingsFile(c.file);
        else
            WriteDefaultSettings(settings());
        startEmpty();
        EXPECT_EQ(music->player().TimeDisplayMode, c.mode);
        music.reset();
        // The next case must not inherit keys from this one.
        QFile::remove(SettingsFilePath());
    }
}

TEST_F(ShellWindowTest, ExitWithEveryOptionOffWritesTheBlankedZeros)
{
    WriteDefaultSettings(settings());
    // The default file has neither of these two keys, so they are added as 0 to have both options
    // load switched off.
    settings().write("Standby", "AutoS", "0");
    settings().write("Timing", "SeekBurst", "0");
    startEmpty();
    // The commands below toggle, so their starting state matters. The defaults set Expanded, the
    // icon clock, ShowFrames and Black to -1, and one trigger each turns them off. AutoClose and
    // Suppress start at 0 and are only confirmed to be off.
    ASSERT_TRUE(music->options().SelectionExpanded);
    music->menus.DoHide->trigger();
    music->menus.DoIconOn->trigger();
    music->menus.DoShow->trigger();
    music->menus.DoBlack->trigger();
    ASSERT_FALSE(music->menus.DoAutoClose->isChecked());
    ASSERT_FALSE(music->menus.DoSuppress->isChecked());
    closeWindow();

    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Compared as raw text because the leading blank is part of what is saved. The first five keys
    // get one before the 0, the last three don't.
    const Case cases[] = {
        { "Position", "Expanded", " 0" },
        { "Position", "AutoClose", " 0" },
        { "IconClock", "On", " 0" },
        { "Readouts", "ShowFrames", " 0" },
        { "Readouts", "Suppress", " 0" },
        { "Readouts", "Black", "0" },
        { "Timing", "SeekBurst", "0" },
        { "Standby", "AutoS", "0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(rawValue(c.section, c.key), c.value);
    }

    // A second window on the same file shows that both spellings, with and without the blank, load
    // as off.
    music.reset();
    startEmpty();
    EXPECT_FALSE(music->options().SelectionExpanded);
    EXPECT_FALSE(music->options().AutoCloseOnPlay);
    EXPECT_FALSE(music->options().IconClockOn);
    EXPECT_FALSE(music->options().FramesShown);
    EXPECT_FALSE(music->options().SuppressMessages);
    EXPECT_FALSE(music->menus.DoBlack->isChecked());
    EXPECT_FALSE(music->options().SeekBurstOn);
    EXPECT_FALSE(music->options().AutoRestartAfterStandby);
    // With the selection closed, the command that opens it is available and the one that hides it
    // is not.
    EXPECT_TRUE(music->menus.DoSelect->isEnabled());
    EXPECT_FALSE(music->menus.DoHide->isEnabled());
}

TEST_F(ShellWindowTest, PositionIsSavedUnlessMinimised)
{
    struct Case {
        const char* name;
        bool minimise;
        const char* top;
        const char* left;
    };
    // At 15 twips to the pixel the move to (50, 60) is saved as Top 60 * 15 = 900 and Left 50 * 15
    // = 750, each with a leading blank. The minimised row expects the original text without
    // blanks, which shows that the keys were left alone and not rewritten.
    const Case cases[] = {
        { "shown", false, " 900", " 750" },
        { "minimised", true, "1500", "3000" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettingsFile("[Position]\nTop=1500\nLeft=3000\n");
        startEmpty();
        // The x comes from Left, 3000 / 15 = 200, and the y from Top, 1500 / 15 = 100.
        EXPECT_EQ(music->pos(), QPoint(200, 100));
        // Moved in both cases, so a minimised window that saved its position would give itself
        // away with other numbers.
        music->move(50, 60);
        if (c.minimise)
            music->showMinimized();
        closeWindow();
        EXPECT_EQ(rawValue("Position", "Top"), c.top);
        EXPECT_EQ(rawValue("Position", "Left"), c.left);
        music.reset();
    }
}

TEST_F(ShellWindowTest, TapeOutsideTheChoicesStartsAt45AndExitsAs2)
{
    struct Case {
        const char* stored;
        TapeLength shown;
        const char* saved;
    };
    // The stored number picks the length: 1 is thirty minutes, 2 forty-five, 3 sixty. Text and
    // numbers that name no choice become forty-five, and the exit then replaces them with 2.
    const Case cases[] = {
        { "7", TapeLength::FortyFive, "2" },
        { "0", TapeLength::FortyFive, "2" },
        { "letters", TapeLength::FortyFive, "2" },
        { "1", TapeLength::Thirty, "1" },
        { "3", TapeLength::Sixty, "3" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The file lives on from one case to the next; only this key is set anew before each
        // start.
        settings().write("Readouts", "Tape", c.stored);
        startEmpty();
        EXPECT_EQ(music->FitCap->text(), fitCaption(c.shown));
        closeWindow();
        EXPECT_EQ(rawValue("Readouts", "Tape"), c.saved);
        music.reset();
    }
}

TEST_F(ShellWindowTest, SuppressIsOnOnlyForMinusOne)
{
    struct Case {
        const char* stored;
        bool on;
    };
    // A value other than zero is not enough: 5 loads as off, just like 0 and an empty value. The
    // menu mark has to agree with the option in each case.
    const Case cases[] = { { "-1", true }, { "0", false }, { "5", false }, { "", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        settings().write("Readouts", "Suppress", c.stored);
        startEmpty();
        EXPECT_EQ(music->options().SuppressMessages, c.on);
        EXPECT_EQ(music->menus.DoSuppress->isChecked(), c.on);
        music.reset();
    }
}

// Every option the window keeps, changed away from what a fresh file gives, comes back the
// same after the program is closed and started again.
TEST_F(ShellWindowTest, EveryOptionSurvivesARestart)
{
    startEmpty();
    // In the file this becomes Left 90 * 15 = 1350 and Top 45 * 15 = 675, which divide back to the
    // same pixels without rounding.
    music->move(90, 45);
    music->OpenSelectionWindow();
    // Clicks on until mode 3 comes round, whatever mode the start gave. If the clicks never
    // reached 3, this loop would not end.
    while (music->player().TimeDisplayMode != 3)
        music->readouts().Elapsed_Click();
    // No default file was written here, so the starting states differ from the test with every
    // option off. One trigger leaves the icon clock and the italics on, while Black goes from on
    // to off.
    music->menus.DoAutoClose->trigger();
    music->menus.DoSuppress->trigger();
    music->menus.DoIconOn->trigger();
    music->menus.DoItalic->trigger();
    music->menus.DoBlack->trigger();
    music->menus.DoMagenta->trigger();
    music->menus.DoDigital->trigger();
    music->SetTapeLength(kTape60Minutes);
    // Options whose dialogs belong to the player: set as those dialogs leave them.
    music->options().ScanLockInterval = 4700;
    // The two intervals are kept in the timer and the sound bar themselves, not in the options.
    music->Timer1->setInterval(450);
    music->Sound->setUpdateInterval(1200);
    music->options().SeekBurstOn = true;
    music->menus.DoSeekBurst->setChecked(true);
    music->options().AutoRestartAfterStandby = false;
    music->menus.DoAutoRestart->setChecked(false);

    restart();
    EXPECT_EQ(music->pos(), QPoint(90, 45));
    EXPECT_TRUE(music->options().SelectionExpanded);
    EXPECT_EQ(music->player().TimeDisplayMode, 3);
    EXPECT_TRUE(music->options().AutoCloseOnPlay);
    EXPECT_TRUE(music->menus.DoAutoClose->isChecked());
    EXPECT_TRUE(music->options().SuppressMessages);
    EXPECT_TRUE(music->options().IconClockOn);
    EXPECT_TRUE(music->menus.DoItalic->isChecked());
    EXPECT_FALSE(music->menus.DoBlack->isChecked());
    EXPECT_TRUE(music->menus.DoMagenta->isChecked());
    EXPECT_EQ(music->options().FrameColor, 0xFF00FFu);
    EXPECT_TRUE(music->menus.DoDigital->isChecked());
    // Digital and Arial are alternatives, so choosing the first must have cleared the second.
    EXPECT_FALSE(music->menus.DoArial->isChecked());
    EXPECT_EQ(music->FitCap->text(), fitCaption(TapeLength::Sixty));
    EXPECT_EQ(music->options().ScanLockInterval, 4700);
    EXPECT_EQ(music->Timer1->interval(), 450);
    EXPECT_EQ(music->Sound->updateInterval(), 1200);
    // The word in the caption follows from the intervals: 450 with 1200 counts as Medium, while
    // 450 with 1950 in the damaged file test counts as User Defined.
    EXPECT_EQ(music->menus.DoSensitivity->text(), "&Player Sensitivity (Now Medium)...");
    EXPECT_TRUE(music->options().SeekBurstOn);
    EXPECT_FALSE(music->options().AutoRestartAfterStandby);

    // And a second round with the same options writes the same file.
    const QByteArray once = settingsBytes();
    // This saves once on the way out and the close below saves again. Equal bytes mean that
    // loading and saving add nothing, such as another blank in front of a number.
    restart();
    closeWindow();
    EXPECT_EQ(settingsBytes(), once);
}

// The exit saves the options the window holds; a check mark that disagrees (written by
// anyone but the option's own command) is not what is kept.
TEST_F(ShellWindowTest, TheExitSavesTheOptionsNotTheirCheckMarks)
{
    startEmpty();
    music->options().SeekBurstOn = true;
    music->menus.DoSeekBurst->setChecked(true);
    music->menus.DoAutoClose->trigger();
    struct Case {
        const char* name;
        QAction* item;
        const char* section;
        const char* key;
    };
    const Case cases[] = {
        { "auto_close", music->menus.DoAutoClose, "Position", "AutoClose" },
        { "black", music->menus.DoBlack, "Readouts", "Black" },
        { "arial", music->menus.DoArial, "Readouts", "Numeric" },
        { "seek_burst", music->menus.DoSeekBurst, "Timing", "SeekBurst" },
        { "auto_restart", music->menus.DoAutoRestart, "Standby", "AutoS" },
    };
    // What the exit writes while every mark agrees with its option.
    music->SaveSettings();
    // Taken from a real save, so the test needs no knowledge of how each key is spelled in the
    // file.
    std::vector<QByteArray> agreed;
    for (const auto& c : cases)
        agreed.push_back(rawValue(c.section, c.key));

    // setChecked() changes the mark without emitting triggered(), so the commands don't run and
    // the options keep their values.
    for (const auto& c : cases)
        c.item->setChecked(!c.item->isChecked());
    closeWindow();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Had the exit read the marks, the flipped ones would have produced other values than
        // those recorded before.
        EXPECT_EQ(rawValue(cases[i].section, cases[i].key), agreed[i]);
    }
}

TEST_F(ShellWindowTest, SettingsAreSavedOnEveryPathThatEndsTheProgram)
{
    enum class Drive { Open, Halted, Playing };
    struct Case {
        const char* name;
        Drive drive;
        std::vector<int> answers;
        bool ends;
    };
    // The answers are used in order, so { No, Cancel } turns down the first question and cancels
    // the second. A cancel at either one keeps the program running.
    const Case cases[] = {
        { "tray_open", Drive::Open, {}, true },
        { "halted_eject", Drive::Halted, { kIdYes }, true },
        { "halted_stop", Drive::Halted, { kIdNo }, true },
        { "halted_cancel", Drive::Halted, { kIdCancel }, false },
        { "playing_keep_playing", Drive::Playing, { kIdYes }, true },
        { "playing_eject", Drive::Playing, { kIdNo, kIdYes }, true },
        { "playing_stop", Drive::Playing, { kIdNo, kIdNo }, true },
        { "playing_then_cancel", Drive::Playing, { kIdNo, kIdCancel }, false },
        { "playing_cancel", Drive::Playing, { kIdCancel }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A halted drive is built with the disc inside, an open one without. The playing one
        // starts out like the open one and gets its disc just below.
        auto drive = c.drive == Drive::Halted
            ? std::make_unique<SimulatedDrive>(s.clock, threeTracks())
            : std::make_unique<SimulatedDrive>(s.clock);
        if (c.drive == Drive::Playing)
            drive->insertPlaying(threeTracks(), 1);
        // Hands over ownership of the drive, so the disc has to be inserted before this call.
        startWindow(std::move(drive));
        for (const int answer : c.answers)
            s.boxes.answer(answer);

        music->menus.DoExit->trigger();
        EXPECT_EQ(music->programEnded(), c.ends);
        // Each case starts without a settings file, and this key appears only when the exit saves.
        // Its presence must therefore match whether the program ended.
        EXPECT_EQ(rawValue("Position", "Expanded") != "<missing>", c.ends);
        EXPECT_EQ(s.boxes.shown().size(), c.answers.size());
        // The list of shown boxes would otherwise carry over and spoil the next case's count.
        s.boxes.clear();
        music.reset();
        // Left in place, the file of a case that ended would make a cancelled one look as if it
        // had saved.
        QFile::remove(SettingsFilePath());
    }
}

// A hand-edited or damaged file starts the window with the rules for each key and is saved
// back well formed, every line the program does not own left as it was.
TEST_F(ShellWindowTest, DamagedFileStartsByTheRulesAndSavesCleanly)
{
    const QByteArray megabyte(1 << 20, 'x');
    // The length is given because the text contains a zero byte, where a plain C string would
    // stop. It is 9 bytes for the section line, 4 binary ones, the equals sign, one more byte and
    // the newline: 16.
    const QByteArray binary("[Binary]\n\x00\x01\xfe\xff=\x80\n", 16);
    // Lines the program doesn't own, which must come out of the save byte for byte. They are kept
    // apart here so they can be searched for afterwards.
    const QByteArray kept[] = {
        "; my own notes\r\n",
        "[Unknown Section]\nfoo=bar\n",
        "Top=900\n",
        "a line without an equals sign\n",
        binary,
        "long=" + megabyte + "\n",
    };
    // The pieces are placed where they could do harm: a note before any section, a second Top and
    // a line without an equals sign inside [Position], the binary section between two known ones
    // and the megabyte line under [Timing]. The last line has no newline at its end.
    writeSettingsFile(kept[0] + kept[1] + "[Position]\nTop=abc\n" + kept[2] + kept[3]
        + "Left=99999999999999999999\nElapsed=7\nExpanded=yes\n[Colors]\nFrames=99\n" + kept[4]
        + "[Readouts]\nTape=123456789012345678901234567890\nBlack=\x01\x02\nShowFrames=-1junk\n"
          "Numeric=zz\n[Timing]\nSensitivity=450\n"
        + kept[5] + "[ItalicDisplays]\nOn=-1");

    startEmpty();
    // The first Top counts, and "abc" reads as 0. Had the second one, 900, been used, the window
    // would stand at 900 / 15 = 60.
    EXPECT_EQ(music->y(), 0);
    EXPECT_EQ(music->player().TimeDisplayMode, 1);
    // "yes" holds no number and leaves the option off, whereas "-1junk" under ShowFrames is read
    // up to the junk and switches the frames on.
    EXPECT_FALSE(music->options().SelectionExpanded);
    EXPECT_EQ(music->FitCap->text(), fitCaption(TapeLength::FortyFive));
    // Colour 99 names no colour: none is checked and frames are drawn in black.
    for (const auto& item : kFrameColorItems)
        EXPECT_FALSE(music->appearance().frameColorItem(item.number)->isChecked()) << item.name;
    EXPECT_EQ(music->options().FrameColor, 0u);
    EXPECT_TRUE(music->options().FramesShown);
    // Checked before the close, because the load itself writes the frame colour back.
    EXPECT_EQ(rawValue("Colors", "Frames"), " 0");
    EXPECT_FALSE(music->menus.DoBlack->isChecked());
    // "zz" names no display face, and the window falls back to Arial.
    EXPECT_TRUE(music->menus.DoArial->isChecked());
    EXPECT_TRUE(music->menus.DoItalic->isChecked());
    // The file gives only Sensitivity=450; the sound bar's interval comes out as 1950 without a
    // key of its own.
    EXPECT_EQ(music->Timer1->interval(), 450);
    EXPECT_EQ(music->Sound->updateInterval(), 1950);
    EXPECT_EQ(music->menus.DoSensitivity->text(), "&Player Sensitivity (Now User Defined)...");
    closeWindow();

    const QByteArray saved = settingsBytes();
    // Looks only for the bytes of each line, not for their place in the file.
    for (const QByteArray& line : kept)
        EXPECT_TRUE(saved.contains(line)) << line.left(40).toStdString();
    // The first Top is replaced by the number it was read as, while the second, Top=900, is among
    // the kept lines and stays.
    EXPECT_EQ(rawValue("Position", "Top"), " 0");
    // A position beyond any screen is kept as read (held to the largest number a key holds).
    EXPECT_EQ(rawValue("Position", "Left"), " 2147483640");
    // The fallbacks are saved in place of the damaged values: mode 1 for the stored 7, and 2,
    // forty-five minutes, for the overlong tape number.
    EXPECT_EQ(rawValue("Position", "Elapsed"), " 1");
    EXPECT_EQ(rawValue("Readouts", "Tape"), "2");
    // A last line without a newline is still read and keeps its value.
    EXPECT_EQ(rawValue("ItalicDisplays", "On"), "-1");

    // What was saved starts the same window again.
    music.reset();
    // Starts from the repaired file, which must lead to the same state as the damaged one and then
    // be saved unchanged.
    startEmpty();
    EXPECT_EQ(music->player().TimeDisplayMode, 1);
    EXPECT_EQ(music->FitCap->text(), fitCaption(TapeLength::FortyFive));
    EXPECT_FALSE(music->menus.DoBlack->isChecked());
    EXPECT_TRUE(music->options().FramesShown);
    EXPECT_EQ(music->Timer1->interval(), 450);
    closeWindow();
    // (Compared whole but not printed: the file holds a megabyte line.)
    EXPECT_TRUE(settingsBytes() == saved) << "the second save changed the file";
}

} // namespace
} // namespace vantrak
