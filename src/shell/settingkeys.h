#pragma once

namespace vantrak {

// One key of "trakvans.ini" and the text a read falls back on when the key is missing.
struct SettingKey {
    const char* section;
    const char* key;
    const char* missing;
};

// The player window.
inline constexpr SettingKey kPositionTop { "Position", "Top", "" };
inline constexpr SettingKey kPositionLeft { "Position", "Left", "" };
inline constexpr SettingKey kPositionAutoClose { "Position", "AutoClose", "" };
inline constexpr SettingKey kPositionElapsed { "Position", "Elapsed", "1" };
inline constexpr SettingKey kPositionExpanded { "Position", "Expanded", "" };
inline constexpr SettingKey kColorsFrames { "Colors", "Frames", "4" };
inline constexpr SettingKey kItalicDisplaysOn { "ItalicDisplays", "On", "" };
inline constexpr SettingKey kIconClockOn { "IconClock", "On", "" };
inline constexpr SettingKey kReadoutsBlack { "Readouts", "Black", "-1" };
inline constexpr SettingKey kReadoutsShowFrames { "Readouts", "ShowFrames", "-1" };
inline constexpr SettingKey kReadoutsTape { "Readouts", "Tape", "" };
inline constexpr SettingKey kReadoutsSuppress { "Readouts", "Suppress", "" };
inline constexpr SettingKey kReadoutsNumeric { "Readouts", "Numeric", "" };
inline constexpr SettingKey kScanningLength { "Scanning", "Length", "" };
inline constexpr SettingKey kTimingSensitivity { "Timing", "Sensitivity", "750" };
inline constexpr SettingKey kTimingSensitivity2 { "Timing", "Sensitivity 2", "1950" };
inline constexpr SettingKey kTimingSeekBurst { "Timing", "SeekBurst", "0" };
inline constexpr SettingKey kStandbyAutoS { "Standby", "AutoS", "-1" };

// The catalogue editor.
inline constexpr SettingKey kSavePositionTop { "SavePosition", "Top", "0" };
inline constexpr SettingKey kSavePositionLeft { "SavePosition", "Left", "0" };
inline constexpr SettingKey kDefCatCat { "DefCat", "Cat", "0" };
inline constexpr SettingKey kDefCatUD { "DefCat", "UD", "User Defined" };

// The external CD controller.
inline constexpr SettingKey kMixerAppName { "Mixer", "AppName", "" };
inline constexpr SettingKey kMixerDrive { "Mixer", "Drive", "" };
inline constexpr SettingKey kMixerDir { "Mixer", "Dir", "" };
inline constexpr SettingKey kMixerFile { "Mixer", "File", "" };
inline constexpr SettingKey kMixerClass { "Mixer", "Class", " " };
inline constexpr SettingKey kMixerTitle { "Mixer", "Title", " " };

// Values are read with room for 127 characters; at start-up the frame colour number gets
// room for 2 and the show-frames flag room for 9.
constexpr int kSettingCapacity = 128;
constexpr int kFrameColorCapacity = 3;
constexpr int kShowFramesCapacity = 10;

} // namespace vantrak
