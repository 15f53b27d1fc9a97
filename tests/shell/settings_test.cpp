/*
 * Checks the settings file from both ends: the exact bytes written at first start and at exit, and
 * the values a window starts with for a given text. The main path runs from ExitSettings through
 * SaveSettings into an ini file, and through ReadStartupSettings back into StartupSettings. Tables
 * of cases cover the rules for single keys, while round trips cover whole sets of options and a
 * damaged file. Cases that go through the file replace or remove it first, because they share one
 * path.
 */
#include "shell/settings.h"
#include "support/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// The test framework builds a new fixture for each test, so each one starts with an empty
// directory and no settings file.
class SettingsTest : public testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("trakvans.ini")); }
    // Gives a new ProfileFile on each call, so a value checked after a save is not taken from the
    // object that wrote it.
    ProfileFile profile() const { return ProfileFile(path()); }

    QTemporaryDir m_dir;
};

// The complete file of a first start, compared byte for byte. Flags that are on are written as -1,
// several keys are written with no value, and numbers have no blank before them. That differs from
// an exit, which writes "Elapsed= 1" where this has "Elapsed=2".
constexpr const char* kFirstStartFile = "[Mixer]\n"
                                        "AppName=\n"
                                        "\n"
                                        "[Position]\n"
                                        "Top=\n"
                                        "Left=\n"
                                        "AutoClose=0\n"
                                        "Elapsed=2\n"
                                        "Expanded=-1\n"
                                        "\n"
                                        "[Colors]\n"
                                        "Frames=3\n"
                                        "\n"
                                        "[ItalicDisplays]\n"
                                        "On=-1\n"
                                        "\n"
                                        "[IconClock]\n"
                                        "On=-1\n"
                                        "\n"
                                        "[Readouts]\n"
                                        "Black=-1\n"
                                        "ShowFrames=-1\n"
                                        "Tape=1\n"
                                        "Suppress=0\n"
                                        "\n"
                                        "[SavePosition]\n"
                                        "Top=1\n"
                                        "Left=1\n"
                                        "\n"
                                        "[DefCat]\n"
                                        "Cat=5\n"
                                        "UD=\n";

TEST_F(SettingsTest, FirstStartWritesExactlyTheDefaultKeysInOrder)
{
    // True means that the file was missing and has now been written.
    EXPECT_TRUE(WriteDefaultSettingsIfMissing(profile()));
    EXPECT_EQ(fileBytes(path()), kFirstStartFile);

    // The next start finds the file and leaves it alone, whatever it now holds.
    putFile(path(), "[Readouts]\nTape=3\n");
    EXPECT_FALSE(WriteDefaultSettingsIfMissing(profile()));
    EXPECT_EQ(fileBytes(path()), "[Readouts]\nTape=3\n");
}

// A key that is missing does not always mean the same as the value the program writes for it, so a
// file without our keys starts differently from a first-start file.
TEST_F(SettingsTest, FileMadeByTheProgramAndEmptyFileStartDifferently)
{
    ASSERT_TRUE(WriteDefaultSettings(profile()));
    // Must be read before the file is replaced below, since both readings use the same path.
    const StartupSettings made = ReadStartupSettings(profile());
    // This Elapsed stands under another section and must not count: the bare mode expected below
    // is 1, not 4.
    putFile(path(), "; no keys of ours\n[Other]\nElapsed=4\n");
    const StartupSettings bare = ReadStartupSettings(profile());

    // The values are held as long so that flags, tape lengths and intervals fit one table; a flag
    // becomes 0 or 1.
    struct Case {
        const char* name;
        long made;
        long bare;
        long expectedMade;
        long expectedBare;
    };
    // The columns differ where the written text and the rule for a missing key disagree: Tape=1
    // gives 30 minutes but no Tape gives 45, and Frames=3 gives colour 3 but no Frames gives 4.
    // The first-start file has no AutoS and no timing keys, so auto_restart, 750 and 1950 come
    // from the missing-key rule in both columns.
    const Case cases[] = {
        { "time_display_mode", made.TimeDisplayMode, bare.TimeDisplayMode, 2, 1 },
        { "frame_color_number", made.frames.FrameColorNumber, bare.frames.FrameColorNumber, 3, 4 },
        { "frames_shown", made.frames.FramesShown, bare.frames.FramesShown, true, true },
        { "black_boxes", made.frames.blackBoxes, bare.frames.blackBoxes, true, true },
        { "italic", made.italic, bare.italic, true, false },
        { "icon_clock", made.IconClockOn, bare.IconClockOn, true, false },
        { "selection_expanded", made.SelectionExpanded, bare.SelectionExpanded, true, false },
        { "auto_close", made.AutoCloseOnPlay, bare.AutoCloseOnPlay, false, false },
        { "tape", made.tape, bare.tape, kTape30Minutes, kTape45Minutes },
        { "suppress", made.SuppressMessages, bare.SuppressMessages, false, false },
        { "top", made.top, bare.top, 0, 0 },
        { "left", made.left, bare.left, 0, 0 },
        { "auto_restart", made.AutoRestartAfterStandby, bare.AutoRestartAfterStandby, true, true },
        { "timer_interval", made.timerInterval, bare.timerInterval, 750, 750 },
        { "status_update_interval", made.statusUpdateInterval, bare.statusUpdateInterval, 1950,
            1950 },
        { "scan_lock_interval", made.ScanLockInterval, bare.ScanLockInterval, 0, 0 },
        { "seek_burst", made.SeekBurstOn, bare.SeekBurstOn, false, false },
        { "digital_font", made.numericFont == NumericFont::Digital,
            bare.numericFont == NumericFont::Digital, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.made, c.expectedMade);
        EXPECT_EQ(c.bare, c.expectedBare);
    }
}

// One key's text in the file and the value the window starts with.
struct ReadingCase {
    const char* name;
    SettingKey key;
    const char* text;
    // Picks the one member that the key decides, so that a single loop can check members of
    // different types.
    long (*field)(const StartupSettings&);
    long expected;
};

// These small readers exist because the table needs plain functions of one signature. Each widens
// its member to long, which turns a flag into 0 or 1.
long tapeOf(const StartupSettings& s)
{
    return s.tape;
}
long modeOf(const StartupSettings& s)
{
    return s.TimeDisplayMode;
}
long suppressOf(const StartupSettings& s)
{
    return s.SuppressMessages;
}
long seekBurstOf(const StartupSettings& s)
{
    return s.SeekBurstOn;
}
long autoRestartOf(const StartupSettings& s)
{
    return s.AutoRestartAfterStandby;
}
long blackOf(const StartupSettings& s)
{
    return s.frames.blackBoxes;
}
long colorOf(const StartupSettings& s)
{
    return s.frames.FrameColorNumber;
}
long framesOf(const StartupSettings& s)
{
    return s.frames.FramesShown;
}
// The font is an enumeration, so the comparison makes it 1 for Digital and 0 for anything else.
long digitalOf(const StartupSettings& s)
{
    return s.numericFont == NumericFont::Digital;
}
long expandedOf(const StartupSettings& s)
{
    return s.SelectionExpanded;
}
long iconClockOf(const StartupSettings& s)
{
    return s.IconClockOn;
}
long italicOf(const StartupSettings& s)
{
    return s.italic;
}
long autoCloseOf(const StartupSettings& s)
{
    return s.AutoCloseOnPlay;
}
long timerOf(const StartupSettings& s)
{
    return s.timerInterval;
}
long scanOf(const StartupSettings& s)
{
    return s.ScanLockInterval;
}
long topOf(const StartupSettings& s)
{
    return s.top;
}

// Two kinds of flag must be kept apart. Suppress, AutoS, ShowFrames, Expanded and the icon clock
// are on only for -1, so "1" leaves them off; SeekBurst, Black, Numeric, italic and AutoClose are
// on for any number but 0. Number reading skips a blank in front and stops at the first letter, so
// "250ms" is 250 and "fast" is 0. Some texts are cut before they are read: "123" for Frames
// becomes 12, and "000000000-1" for ShowFrames loses its "-1" and reads as 0. Tape "3.5" is not
// rounded down to 3 but falls outside the choices.
const ReadingCase kReadingCases[] = {
    { "tape_7_is_45_minutes", kReadoutsTape, "7", tapeOf, kTape45Minutes },
    { "tape_0_is_45_minutes", kReadoutsTape, "0", tapeOf, kTape45Minutes },
    { "tape_minus_1_is_45_minutes", kReadoutsTape, "-1", tapeOf, kTape45Minutes },
    { "tape_letters_is_45_minutes", kReadoutsTape, "abc", tapeOf, kTape45Minutes },
    { "tape_3", kReadoutsTape, "3", tapeOf, kTape60Minutes },
    { "tape_blank_1", kReadoutsTape, " 1", tapeOf, kTape30Minutes },
    { "tape_3_and_a_half_is_above_3", kReadoutsTape, "3.5", tapeOf, kTape45Minutes },
    { "elapsed_0_is_1", kPositionElapsed, "0", modeOf, 1 },
    { "elapsed_minus_1_is_1", kPositionElapsed, "-1", modeOf, 1 },
    { "elapsed_4", kPositionElapsed, " 4", modeOf, 4 },
    { "elapsed_9_is_1", kPositionElapsed, "9", modeOf, 1 },
    { "elapsed_empty_is_1", kPositionElapsed, "", modeOf, 1 },
    { "suppress_minus_1_on", kReadoutsSuppress, "-1", suppressOf, true },
    { "suppress_5_off", kReadoutsSuppress, "5", suppressOf, false },
    { "suppress_minus_1_and_a_half_off", kReadoutsSuppress, "-1.5", suppressOf, false },
    { "suppress_0_off", kReadoutsSuppress, " 0", suppressOf, false },
    { "seek_burst_any_number_on", kTimingSeekBurst, "5", seekBurstOf, true },
    { "seek_burst_0_off", kTimingSeekBurst, "0", seekBurstOf, false },
    { "seek_burst_letters_off", kTimingSeekBurst, "on", seekBurstOf, false },
    { "auto_restart_minus_1_on", kStandbyAutoS, "-1", autoRestartOf, true },
    { "auto_restart_1_off", kStandbyAutoS, "1", autoRestartOf, false },
    { "auto_restart_empty_off", kStandbyAutoS, "", autoRestartOf, false },
    { "black_0_grey", kReadoutsBlack, "0", blackOf, false },
    { "black_1_black", kReadoutsBlack, "1", blackOf, true },
    { "black_minus_1_black", kReadoutsBlack, "-1", blackOf, true },
    { "black_letters_grey", kReadoutsBlack, "yes", blackOf, false },
    { "frames_99_as_read", kColorsFrames, "99", colorOf, 99 },
    { "frames_cut_to_two_characters", kColorsFrames, "123", colorOf, 12 },
    { "frames_blank_before", kColorsFrames, " 10", colorOf, 10 },
    { "frames_trailing_letters", kColorsFrames, "3abc", colorOf, 3 },
    { "frames_letters_none", kColorsFrames, "red", colorOf, 0 },
    { "show_frames_minus_1", kReadoutsShowFrames, "-1", framesOf, true },
    { "show_frames_1_hidden", kReadoutsShowFrames, "1", framesOf, false },
    { "show_frames_cut_to_nine", kReadoutsShowFrames, "000000000-1", framesOf, false },
    { "numeric_missing_value_arial", kReadoutsNumeric, "", digitalOf, false },
    { "numeric_0_arial", kReadoutsNumeric, "0", digitalOf, false },
    { "numeric_minus_1_digital", kReadoutsNumeric, "-1", digitalOf, true },
    { "numeric_7_digital", kReadoutsNumeric, "7", digitalOf, true },
    { "expanded_minus_1", kPositionExpanded, "-1", expandedOf, true },
    { "expanded_1_closed", kPositionExpanded, "1", expandedOf, false },
    { "icon_clock_minus_1", kIconClockOn, "-1", iconClockOf, true },
    { "icon_clock_1_off", kIconClockOn, "1", iconClockOf, false },
    { "italic_any_number_on", kItalicDisplaysOn, "1", italicOf, true },
    { "italic_0_off", kItalicDisplaysOn, "0", italicOf, false },
    { "auto_close_any_number_on", kPositionAutoClose, "-1", autoCloseOf, true },
    { "auto_close_letters_off", kPositionAutoClose, "x", autoCloseOf, false },
    { "sensitivity_blank_number", kTimingSensitivity, " 450", timerOf, 450 },
    { "sensitivity_trailing_letters", kTimingSensitivity, "250ms", timerOf, 250 },
    { "sensitivity_huge_saturates", kTimingSensitivity, "99999999999999", timerOf, 2147483647 },
    { "sensitivity_letters_zero", kTimingSensitivity, "fast", timerOf, 0 },
    { "scan_length", kScanningLength, " 4700", scanOf, 4700 },
    { "top_negative", kPositionTop, "-300", topOf, -300 },
    { "top_empty", kPositionTop, "", topOf, 0 },
};

TEST_F(SettingsTest, StartupReadingRules)
{
    for (const auto& c : kReadingCases) {
        SCOPED_TRACE(c.name);
        // The key under test is the only one in the file, for example "[Readouts]", then "Tape=7".
        // An empty text still leaves the key present, which is not the same as missing: AutoS with
        // no value is off, while a file without AutoS starts with it on.
        putFile(path(), QByteArray("[") + c.key.section + "]\n" + c.key.key + "=" + c.text + "\n");
        EXPECT_EQ(c.field(ReadStartupSettings(profile())), c.expected);
    }
}

// A number of 0 or more gets a blank where a minus sign would stand, so 4700 becomes " 4700" and
// -300 stays "-300". Reading has to accept that blank again.
TEST_F(SettingsTest, NumbersAreSavedWithTheBlankBeforeThem)
{
    struct Case {
        long value;
        const char* text;
    };
    const Case cases[]
        = { { 0, " 0" }, { 4700, " 4700" }, { -1, "-1" }, { -300, "-300" }, { 1, " 1" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText(c.value), c.text);
    }
    // A flag has two written forms that differ only when it is off: " 0" as a number and "0" as
    // plain text. Which form a key uses is part of the file's format.
    EXPECT_EQ(FlagNumberText(true), "-1");
    EXPECT_EQ(FlagNumberText(false), " 0");
    EXPECT_EQ(FlagText(true), "-1");
    EXPECT_EQ(FlagText(false), "0");
}

// Black, Numeric, SeekBurst and AutoS use the form without a blank, and the other flags of the
// exit use the number form. Mixing them up would still read back correctly, so only the comparison
// of bytes can catch it.
TEST_F(SettingsTest, ExitWithEveryOptionOffWritesTheExactEncodings)
{
    // Flags not set here rely on being off in a new ExitSettings. That includes minimised, which
    // would keep Top and Left out of the file.
    ExitSettings off;
    off.top = 1440;
    off.left = 0;
    off.TimeDisplayMode = 1;
    off.tape = kTape30Minutes;
    off.checkedFrameColor = 0;
    off.ScanLockInterval = 0;
    // The saved key works the other way round from this member: Arial checked is written as
    // Numeric=0.
    off.arialChecked = true;
    off.timerInterval = 750;
    off.statusUpdateInterval = 1950;
    ASSERT_TRUE(SaveSettings(profile(), off));
    // There was no file before, so sections and keys stand in the order in which they were
    // written. ItalicDisplays, SavePosition, DefCat and Mixer do not appear, because the exit does
    // not write them.
    EXPECT_EQ(fileBytes(path()),
        "[Position]\n"
        "Top= 1440\n"
        "Left= 0\n"
        "Expanded= 0\n"
        "Elapsed= 1\n"
        "AutoClose= 0\n"
        "\n"
        "[IconClock]\n"
        "On= 0\n"
        "\n"
        "[Readouts]\n"
        "Black=0\n"
        "ShowFrames= 0\n"
        "Tape=1\n"
        "Suppress= 0\n"
        "Numeric=0\n"
        "\n"
        "[Colors]\n"
        "Frames= 0\n"
        "\n"
        "[Scanning]\n"
        "Length= 0\n"
        "\n"
        "[Timing]\n"
        "Sensitivity= 750\n"
        "Sensitivity 2= 1950\n"
        "SeekBurst=0\n"
        "\n"
        "[Standby]\n"
        "AutoS=0\n");

    // Black, ShowFrames and AutoS count as on when their keys are missing, so finding them off
    // shows that the written zeros were really read.
    const StartupSettings back = ReadStartupSettings(profile());
    EXPECT_FALSE(back.SelectionExpanded);
    EXPECT_FALSE(back.AutoCloseOnPlay);
    EXPECT_FALSE(back.IconClockOn);
    EXPECT_FALSE(back.frames.FramesShown);
    EXPECT_FALSE(back.frames.blackBoxes);
    EXPECT_FALSE(back.SuppressMessages);
    EXPECT_FALSE(back.SeekBurstOn);
    EXPECT_FALSE(back.AutoRestartAfterStandby);
}

// Turns on each flag that is saved, except that Arial is unchecked to get the digital font. The
// numbers differ from the first-start values and from those for missing keys, so a value that was
// not saved cannot pass unnoticed.
ExitSettings everyOptionOn()
{
    ExitSettings s;
    s.top = 2880;
    // A negative position covers the form without a blank.
    s.left = -300;
    s.SelectionExpanded = true;
    s.TimeDisplayMode = 4;
    s.autoCloseChecked = true;
    s.IconClockOn = true;
    s.blackChecked = true;
    s.FramesShown = true;
    s.tape = kTape60Minutes;
    // Saved as " 10", three characters, although reading keeps two characters of this key. The
    // blank must not count towards the two, or the colour would come back as 1.
    s.checkedFrameColor = 10;
    s.SuppressMessages = true;
    s.ScanLockInterval = 4700;
    s.arialChecked = false;
    s.timerInterval = 250;
    s.statusUpdateInterval = 500;
    s.seekBurstChecked = true;
    s.autoRestartChecked = true;
    return s;
}

// Starts from everything on and changes some members, so flags in both states stand side by side.
// A mix-up between two keys that is hidden while all flags are equal can show here.
ExitSettings mixed()
{
    ExitSettings s = everyOptionOn();
    s.top = 0;
    s.left = 12345;
    s.SelectionExpanded = false;
    s.TimeDisplayMode = 3;
    s.IconClockOn = false;
    s.tape = kTape45Minutes;
    s.checkedFrameColor = 1;
    s.arialChecked = true;
    s.timerInterval = 460;
    s.statusUpdateInterval = 1200;
    s.autoRestartChecked = false;
    return s;
}

TEST_F(SettingsTest, EverySavedValueReadsBackWhole)
{
    struct Case {
        const char* name;
        ExitSettings saved;
    };
    const Case cases[] = { { "every_option_on", everyOptionOn() }, { "mixed", mixed() } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved over a first-start file, as a real first exit does.
        QFile::remove(path());
        // The defaults go in first, so the save has to replace lines that exist, such as Tape=1 by
        // the value for 60 minutes, and not just add new ones.
        ASSERT_TRUE(WriteDefaultSettings(profile()));
        ASSERT_TRUE(SaveSettings(profile(), c.saved));
        const StartupSettings r = ReadStartupSettings(profile());
        const ExitSettings& s = c.saved;
        EXPECT_EQ(r.top, s.top);
        EXPECT_EQ(r.left, s.left);
        EXPECT_EQ(r.SelectionExpanded, s.SelectionExpanded);
        EXPECT_EQ(r.TimeDisplayMode, s.TimeDisplayMode);
        EXPECT_EQ(r.AutoCloseOnPlay, s.autoCloseChecked);
        EXPECT_EQ(r.IconClockOn, s.IconClockOn);
        EXPECT_EQ(r.frames.blackBoxes, s.blackChecked);
        EXPECT_EQ(r.frames.FramesShown, s.FramesShown);
        EXPECT_EQ(r.tape, s.tape);
        EXPECT_EQ(r.frames.FrameColorNumber, s.checkedFrameColor);
        EXPECT_EQ(r.SuppressMessages, s.SuppressMessages);
        EXPECT_EQ(r.ScanLockInterval, s.ScanLockInterval);
        // The reading side holds a font and the saving side holds whether Arial is checked, so the
        // font is compared with Arial here to bring both to the same sense.
        EXPECT_EQ(r.numericFont == NumericFont::Arial, s.arialChecked);
        EXPECT_EQ(r.timerInterval, s.timerInterval);
        EXPECT_EQ(r.statusUpdateInterval, s.statusUpdateInterval);
        EXPECT_EQ(r.SeekBurstOn, s.seekBurstChecked);
        EXPECT_EQ(r.AutoRestartAfterStandby, s.autoRestartChecked);
        // The keys the exit does not touch keep their first-start values.
        EXPECT_EQ(ReadKey(profile(), kSavePositionTop), "1");
        EXPECT_EQ(ReadKey(profile(), kDefCatCat), "5");
        // The exit does not write the italic key, so this flag still comes from the On=-1 of the
        // first start.
        EXPECT_TRUE(r.italic);
    }
}

// Follows one bad value through a whole run: Tape=7 is read as 45 minutes, and 45 minutes is saved
// as 2, so the file is put right at the next exit.
TEST_F(SettingsTest, TapeOutsideTheChoicesStartsAt45AndExitsAs2)
{
    putFile(path(), "[Readouts]\nTape=7\n");
    ExitSettings exit;
    exit.tape = ReadStartupSettings(profile()).tape;
    EXPECT_EQ(exit.tape, kTape45Minutes);
    ASSERT_TRUE(SaveSettings(profile(), exit));
    // The existing Tape line is replaced where it stands, so it remains the first key; the keys
    // that were missing come after it. That is why the start of the file is enough to compare.
    EXPECT_TRUE(fileBytes(path()).startsWith("[Readouts]\nTape=2\n"));

    // A tape length that is none of the three saves an empty value.
    exit.tape = 0;
    ASSERT_TRUE(SaveSettings(profile(), exit));
    EXPECT_TRUE(fileBytes(path()).startsWith("[Readouts]\nTape=\n"));
}

// While the window is minimised its position is not saved, but the other settings are.
TEST_F(SettingsTest, MinimisedExitKeepsTopAndLeft)
{
    putFile(path(), "[Position]\nTop= 120\nLeft= 340\n");
    ExitSettings exit = everyOptionOn();
    exit.minimised = true;
    // A position that differs from the one in the file, so that writing it by mistake would show.
    exit.top = 31000;
    exit.left = 31000;
    ASSERT_TRUE(SaveSettings(profile(), exit));
    // Top and Left keep their old text, and Expanded follows at once as the first newly added key.
    EXPECT_TRUE(fileBytes(path()).startsWith("[Position]\nTop= 120\nLeft= 340\nExpanded=-1\n"));
    const StartupSettings back = ReadStartupSettings(profile());
    EXPECT_EQ(back.top, 120);
    EXPECT_EQ(back.left, 340);

    // The same settings with just this flag cleared do write 31000, which proves that the flag
    // alone held the position back.
    exit.minimised = false;
    ASSERT_TRUE(SaveSettings(profile(), exit));
    EXPECT_TRUE(fileBytes(path()).startsWith("[Position]\nTop= 31000\nLeft= 31000\n"));
}

TEST_F(SettingsTest, DamagedFileStartsWithTheRulesAndSavesCleanly)
{
    // One mebibyte of a byte that is not ASCII, to make a single line far longer than any sensible
    // value.
    const QByteArray junk(1 << 20, '\x9c');
    // Gathers many kinds of damage: an unknown section, a key given twice, a name without "=", a
    // number too large for its type, a section name in small letters and a last line with no line
    // end. The piece with the zero byte needs its explicit length of 3, because a C string would
    // end at that byte.
    const QByteArray damaged = QByteArray("[Unknown]\r\nwhatever=1\r\n"
                                          "[Readouts]\r\nTape=seven\r\nBlack\r\nTape=3\r\n"
                                          "Suppress=99999999999999999999\r\n")
        + "binary=" + junk + QByteArray("\0\r\n", 3)
        + "[colors]\r\nFrames=99\r\n[Position]\r\nElapsed=-1\r\nTop=abc";
    putFile(path(), damaged);

    const StartupSettings s = ReadStartupSettings(profile());
    EXPECT_EQ(s.tape, kTape45Minutes); // the first "Tape" wins and reads as 0
    EXPECT_TRUE(s.frames.blackBoxes); // "Black" without "=" is no key: missing, so black
    // Whatever becomes of the oversized number, it must not be read as -1, the one value that
    // turns this flag on.
    EXPECT_FALSE(s.SuppressMessages);
    // "[colors]" is found although the key's section is written "[Colors]", so section names are
    // matched without regard to case.
    EXPECT_EQ(s.frames.FrameColorNumber, 99);
    EXPECT_EQ(s.TimeDisplayMode, 1);
    EXPECT_EQ(s.top, 0);

    // Carries the values just read into the exit, as a run of the program would. Only top gets a
    // new value, to replace the unreadable "abc".
    ExitSettings exit;
    exit.tape = s.tape;
    exit.checkedFrameColor = static_cast<int>(s.frames.FrameColorNumber);
    exit.TimeDisplayMode = s.TimeDisplayMode;
    exit.top = 60;
    ASSERT_TRUE(SaveSettings(profile(), exit));

    const QByteArray saved = fileBytes(path());
    // Saving changes the lines it owns and leaves the rest as found. The first Tape becomes 2
    // while the second stays at 3, "Black" without "=" is kept, and replaced lines keep their CR
    // LF ends.
    EXPECT_TRUE(saved.startsWith("[Unknown]\r\nwhatever=1\r\n[Readouts]\r\nTape=2\r\nBlack\r\n"
                                 "Tape=3\r\nSuppress= 0\r\n"));
    // The long line comes through byte for byte, with its zero byte.
    EXPECT_TRUE(saved.contains("binary=" + junk + QByteArray("\0\r\n", 3)));
    // Colour 99 is accepted when read but saved as 0, and Elapsed=-1, read as mode 1, is saved as
    // 1. The last line, which had no line end, now gets one.
    EXPECT_TRUE(saved.contains("[colors]\r\nFrames= 0\r\n[Position]\r\nElapsed= 1\r\nTop= 60\r\n"));
    const StartupSettings again = ReadStartupSettings(profile());
    EXPECT_EQ(again.top, 60);
    EXPECT_EQ(again.tape, kTape45Minutes);
    EXPECT_EQ(again.frames.FrameColorNumber, 0);
}

// Some options have a function of their own that saves a single key, apart from the full save at
// exit.
TEST_F(SettingsTest, KeysWrittenAtOnce)
{
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        bool (*write)(const ProfileFile&);
        const char* file;
    };
    // The flags use the form without a blank here, so ShowFrames is written as "0" although the
    // exit writes " 0" for the same key. The colour does get its blank, and 99 is saved as 0.
    const Case cases[] = {
        { "italic_on", [](const ProfileFile& p) { return WriteItalicDisplays(p, true); },
            "[ItalicDisplays]\nOn=-1\n" },
        { "italic_off", [](const ProfileFile& p) { return WriteItalicDisplays(p, false); },
            "[ItalicDisplays]\nOn=0\n" },
        { "frames_shown", [](const ProfileFile& p) { return WriteShowFrames(p, true); },
            "[Readouts]\nShowFrames=-1\n" },
        { "frames_hidden", [](const ProfileFile& p) { return WriteShowFrames(p, false); },
            "[Readouts]\nShowFrames=0\n" },
        { "frame_color_3", [](const ProfileFile& p) { return SaveFrameColor(p, 3); },
            "[Colors]\nFrames= 3\n" },
        { "frame_color_99_is_none", [](const ProfileFile& p) { return SaveFrameColor(p, 99); },
            "[Colors]\nFrames= 0\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the file would still hold the keys of the earlier cases, and the comparison
        // of the whole file would fail.
        QFile::remove(path());
        EXPECT_TRUE(c.write(profile()));
        EXPECT_EQ(fileBytes(path()), c.file);
    }
}

// The text for a missing key belongs to the key itself: a single blank for kMixerClass and "User
// Defined" for kDefCatUD.
TEST_F(SettingsTest, ReadsFallBackOnTheKeysMissingText)
{
    putFile(path(), "[Mixer]\nDir=/usr/bin\n");
    EXPECT_EQ(ReadKey(profile(), kMixerDir), "/usr/bin");
    EXPECT_EQ(ReadKey(profile(), kMixerClass), " ");
    EXPECT_EQ(ReadKey(profile(), kDefCatUD), "User Defined");
    // Read as a number, a missing key gives 0 here, although the first-start file writes 1 for it.
    EXPECT_EQ(ReadNumber(profile(), kSavePositionTop), 0);
    // A size of 5 gives the four characters "/usr", so the longest text is one less than the size.
    EXPECT_EQ(ReadKey(profile(), kMixerDir, 5), "/usr");
}

} // namespace
} // namespace vantrak
