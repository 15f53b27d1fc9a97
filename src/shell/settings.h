#pragma once

#include "platform/profile.h"
#include "shell/appearance.h"
#include "shell/settingkeys.h"

#include <QString>

namespace vantrak {

// Reads of one key: the text, trimmed and cut to capacity − 1 characters, or key.missing.
QString ReadKey(const ProfileFile& profile, const SettingKey& key, int capacity = kSettingCapacity);
// The same read as a number, read leniently (Val): text that does not start with a number is 0.
long ReadNumber(const ProfileFile& profile, const SettingKey& key, int capacity = kSettingCapacity);
bool WriteKey(const ProfileFile& profile, const SettingKey& key, const QString& value);

// A number saved from numeric state: a blank before a non-negative number (" 0", " 4700",
// "-1"), the way the player has always written them.
QString NumberText(long value);
// A flag saved from numeric state: "-1" on, " 0" off.
QString FlagNumberText(bool on);
// A flag saved as a literal: "-1" on, "0" off.
QString FlagText(bool on);

// The first-start keys, in their order. Written in one replacement of the file.
bool WriteDefaultSettings(const ProfileFile& profile);
// The first-start test: when the settings file does not exist, WriteDefaultSettings.
// True when the defaults were written.
bool WriteDefaultSettingsIfMissing(const ProfileFile& profile);

// "Readouts"/"Tape": 30, 45 or 60 minutes.
constexpr int kTape30Minutes = 1;
constexpr int kTape45Minutes = 2;
constexpr int kTape60Minutes = 3;

// The frame keys, read at the panel layout and again before the readout fonts.
struct FrameSettings {
    long FrameColorNumber = 4; // as read; only 1..10 names a colour
    bool blackBoxes = true;
    bool FramesShown = true;
};
FrameSettings ReadFrameSettings(const ProfileFile& profile);
// "Readouts"/"Numeric": 0 is Arial, any other number the digital face.
NumericFont ReadNumericFont(const ProfileFile& profile);

// Every option the player window takes from the file when it loads, with the reading rules
// applied. Read in the window's load order.
struct StartupSettings {
    bool AutoRestartAfterStandby = true;
    long timerInterval = 750; // Timer1, milliseconds
    long statusUpdateInterval = 1950; // the device's status update, milliseconds
    long ScanLockInterval = 0;
    bool italic = false;
    bool AutoCloseOnPlay = false;
    long top = 0; // twips
    long left = 0;
    int tape = kTape45Minutes; // 1..3
    bool SuppressMessages = false;
    bool SeekBurstOn = false;
    bool SelectionExpanded = false;
    int TimeDisplayMode = 1; // 1..4
    bool IconClockOn = false;
    FrameSettings frames;
    NumericFont numericFont = NumericFont::Arial;
};
StartupSettings ReadStartupSettings(const ProfileFile& profile);

// What the player window holds when it closes for good; SaveSettings writes all of it.
struct ExitSettings {
    bool minimised = false; // then the window's top and left are not saved
    long top = 0; // twips
    long left = 0;
    bool SelectionExpanded = false;
    int TimeDisplayMode = 1;
    bool autoCloseChecked = false; // DoAutoClose
    bool IconClockOn = false;
    bool blackChecked = false; // DoBlack
    bool FramesShown = false;
    int tape = 0; // 1..3; anything else saves an empty value
    int checkedFrameColor = 0; // 1..10 of the checked colour item, 0 for none
    bool SuppressMessages = false;
    long ScanLockInterval = 0;
    bool arialChecked = true; // DoArial
    long timerInterval = 750;
    long statusUpdateInterval = 1950;
    bool seekBurstChecked = false; // DoSeekBurst
    bool autoRestartChecked = false; // DoAutoRestart
};
bool SaveSettings(const ProfileFile& profile, const ExitSettings& settings);

// The keys written the moment their option changes.
bool WriteItalicDisplays(const ProfileFile& profile, bool italic);
bool WriteShowFrames(const ProfileFile& profile, bool shown);
// SaveFrameColor: the number of the checked colour item, 0 when none is.
bool SaveFrameColor(const ProfileFile& profile, long checkedNumber);

} // namespace vantrak
