/*
 * Translates between the text values of the settings file and the typed options of the player
 * window. A read goes through ReadKey, which supplies the key's fallback text and length limit,
 * then becomes a number, and only then meets the rule for its flag, range or choice. Saving runs
 * the other way: SaveSettings and WriteDefaultSettings build a list of entries and hand it to the
 * profile in one write, while the small Write functions change a single key. No value is cached
 * here, so each call works on the ProfileFile it is given.
 */
#include "shell/settings.h"

#include "platform/val.h"

#include <vector>

namespace vantrak {

namespace {

// The number that means "on". Some flags are on for this value alone, others for anything but 0,
// so the test chosen for a key matters.
constexpr long kOn = -1;

// The time display mode the file names; 0 and -1 (and any other number that is no mode)
// give the first mode.
constexpr int kFirstTimeDisplayMode = 1;
constexpr int kLastTimeDisplayMode = 4;

ProfileEntry entry(const SettingKey& key, QString value)
{
    return { QString::fromUtf8(key.section), QString::fromUtf8(key.key), std::move(value) };
}

// Flags and choices are compared as the number read, before any rounding: "-1.5" is not
// -1 and "3.5" is above 3.
double valueOf(const ProfileFile& profile, const SettingKey& key, int capacity = kSettingCapacity)
{
    // A missing key takes the same path with its fallback text, so a flag whose fallback is "-1"
    // reads as on.
    return Val(ReadKey(profile, key, capacity).toStdU16String());
}

bool isOn(double value)
{
    // Exact comparison: 1 and -2 are off, just as 0 is.
    return value == kOn;
}

int tapeFrom(double value)
{
    // The range is tested before the fraction is cut off: 2.7 gives 2, but 3.5 is out of range and
    // gives 45 minutes instead of 3.
    if (value < kTape30Minutes || value > kTape60Minutes)
        return kTape45Minutes;
    return static_cast<int>(value);
}

int timeDisplayModeFrom(double value)
{
    // Same order as in tapeFrom: 3.9 becomes mode 3, while 4.2 is beyond the last mode and gives
    // mode 1.
    if (value < kFirstTimeDisplayMode || value > kLastTimeDisplayMode)
        return kFirstTimeDisplayMode;
    return static_cast<int>(value);
}

QString tapeText(int tape)
{
    if (tape < kTape30Minutes || tape > kTape60Minutes)
        return {};
    // No leading blank here, unlike the numbers that go through NumberText: 2 is saved as "2", not
    // " 2".
    return QString::number(tape);
}

} // namespace

QString ReadKey(const ProfileFile& profile, const SettingKey& key, int capacity)
{
    // The fallback is part of the read itself, so callers need no test for a missing key.
    return profile.read(QString::fromUtf8(key.section), QString::fromUtf8(key.key),
        QString::fromUtf8(key.missing), capacity);
}

long ReadNumber(const ProfileFile& profile, const SettingKey& key, int capacity)
{
    // Gives a whole number at once, which suits positions and intervals. Options with a range or
    // an exact match use valueOf, where the fraction still counts.
    return ValInt(ReadKey(profile, key, capacity).toStdU16String());
}

bool WriteKey(const ProfileFile& profile, const SettingKey& key, const QString& value)
{
    return profile.write(QString::fromUtf8(key.section), QString::fromUtf8(key.key), value);
}

QString NumberText(long value)
{
    const QString digits = QString::number(value);
    // The blank stands where the minus sign would be, so -15 stays "-15" and 0 becomes " 0".
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString FlagNumberText(bool on)
{
    return NumberText(on ? kOn : 0);
}

QString FlagText(bool on)
{
    return on ? QStringLiteral("-1") : QStringLiteral("0");
}

bool WriteDefaultSettings(const ProfileFile& profile)
{
    // These first-start values are not the fallbacks of settingkeys.h: the frame colour starts as
    // 3 here but reads as 4 when its key is missing, and the time display starts as 2 against 1.
    // Keys left out, such as the timing ones, read as their fallbacks until SaveSettings writes
    // them.
    const ProfileEntry defaults[] = {
        entry(kMixerAppName, {}),
        entry(kPositionTop, {}),
        entry(kPositionLeft, {}),
        entry(kPositionAutoClose, QStringLiteral("0")),
        entry(kPositionElapsed, QStringLiteral("2")),
        entry(kPositionExpanded, QStringLiteral("-1")),
        entry(kColorsFrames, QStringLiteral("3")),
        entry(kItalicDisplaysOn, QStringLiteral("-1")),
        entry(kIconClockOn, QStringLiteral("-1")),
        entry(kReadoutsBlack, QStringLiteral("-1")),
        entry(kReadoutsShowFrames, QStringLiteral("-1")),
        entry(kReadoutsTape, QStringLiteral("1")),
        entry(kReadoutsSuppress, QStringLiteral("0")),
        entry(kSavePositionTop, QStringLiteral("1")),
        entry(kSavePositionLeft, QStringLiteral("1")),
        entry(kDefCatCat, QStringLiteral("5")),
        entry(kDefCatUD, {}),
    };
    return profile.write(defaults);
}

bool WriteDefaultSettingsIfMissing(const ProfileFile& profile)
{
    // An existing file is left alone even if it lacks keys. False therefore means either that the
    // file was there or that the write failed.
    if (profile.exists())
        return false;
    return WriteDefaultSettings(profile);
}

FrameSettings ReadFrameSettings(const ProfileFile& profile)
{
    FrameSettings frames;
    // Off only for 0, while the show-frames flag below is on only for -1: a stored 1 gives black
    // boxes but no frames.
    frames.blackBoxes = valueOf(profile, kReadoutsBlack) != 0;
    // Room for two characters is enough for 10, the highest colour; "123" is read as 12. The
    // number is not checked against 1..10 here.
    frames.FrameColorNumber = ReadNumber(profile, kColorsFrames, kFrameColorCapacity);
    frames.FramesShown = isOn(valueOf(profile, kReadoutsShowFrames, kShowFramesCapacity));
    return frames;
}

NumericFont ReadNumericFont(const ProfileFile& profile)
{
    return valueOf(profile, kReadoutsNumeric) == 0 ? NumericFont::Arial : NumericFont::Digital;
}

StartupSettings ReadStartupSettings(const ProfileFile& profile)
{
    StartupSettings s;
    // On only for exactly -1, which is also the fallback, so a file without this key turns the
    // restart on.
    s.AutoRestartAfterStandby = isOn(valueOf(profile, kStandbyAutoS));
    // The three intervals are passed on as read, with no lower or upper limit applied here.
    s.timerInterval = ReadNumber(profile, kTimingSensitivity);
    s.statusUpdateInterval = ReadNumber(profile, kTimingSensitivity2);
    s.ScanLockInterval = ReadNumber(profile, kScanningLength);
    s.italic = valueOf(profile, kItalicDisplaysOn) != 0;
    s.AutoCloseOnPlay = valueOf(profile, kPositionAutoClose) != 0;
    s.top = ReadNumber(profile, kPositionTop);
    s.left = ReadNumber(profile, kPositionLeft);
    s.tape = tapeFrom(valueOf(profile, kReadoutsTape));
    // Only -1 turns it on; 0 and any other number leave it off and the menu item unchecked.
    s.SuppressMessages = isOn(valueOf(profile, kReadoutsSuppress));
    s.SeekBurstOn = valueOf(profile, kTimingSeekBurst) != 0;
    s.SelectionExpanded = isOn(valueOf(profile, kPositionExpanded));
    s.TimeDisplayMode = timeDisplayModeFrom(valueOf(profile, kPositionElapsed));
    s.IconClockOn = isOn(valueOf(profile, kIconClockOn));
    s.frames = ReadFrameSettings(profile);
    s.numericFont = ReadNumericFont(profile);
    return s;
}

bool SaveSettings(const ProfileFile& profile, const ExitSettings& s)
{
    // The keys are collected first so that the file is written once, and the result covers them
    // all.
    std::vector<ProfileEntry> keys;
    // A minimised window's position is the icon's, not the window's.
    if (!s.minimised) {
        keys.push_back(entry(kPositionTop, NumberText(s.top)));
        keys.push_back(entry(kPositionLeft, NumberText(s.left)));
    }
    // Flags are saved in two spellings, " 0" by FlagNumberText and "0" by FlagText. Both read back
    // as 0 because ReadKey gives trimmed text.
    keys.push_back(entry(kPositionExpanded, FlagNumberText(s.SelectionExpanded)));
    keys.push_back(entry(kPositionElapsed, NumberText(s.TimeDisplayMode)));
    keys.push_back(entry(kPositionAutoClose, FlagNumberText(s.autoCloseChecked)));
    keys.push_back(entry(kIconClockOn, FlagNumberText(s.IconClockOn)));
    keys.push_back(entry(kReadoutsBlack, FlagText(s.blackChecked)));
    keys.push_back(entry(kReadoutsShowFrames, FlagNumberText(s.FramesShown)));
    keys.push_back(entry(kReadoutsTape, tapeText(s.tape)));
    keys.push_back(entry(kColorsFrames, NumberText(CheckedFrameColorNumber(s.checkedFrameColor))));
    keys.push_back(entry(kReadoutsSuppress, FlagNumberText(s.SuppressMessages)));
    keys.push_back(entry(kScanningLength, NumberText(s.ScanLockInterval)));
    // Must agree with ReadNumericFont, which takes 0 for Arial and any other number for the
    // digital face.
    keys.push_back(
        entry(kReadoutsNumeric, s.arialChecked ? QStringLiteral("0") : QStringLiteral("-1")));
    keys.push_back(entry(kTimingSensitivity, NumberText(s.timerInterval)));
    keys.push_back(entry(kTimingSensitivity2, NumberText(s.statusUpdateInterval)));
    keys.push_back(entry(kTimingSeekBurst, FlagText(s.seekBurstChecked)));
    keys.push_back(entry(kStandbyAutoS, FlagText(s.autoRestartChecked)));
    return profile.write(keys);
}

bool WriteItalicDisplays(const ProfileFile& profile, bool italic)
{
    return WriteKey(profile, kItalicDisplaysOn, FlagText(italic));
}

bool WriteShowFrames(const ProfileFile& profile, bool shown)
{
    return WriteKey(profile, kReadoutsShowFrames, FlagText(shown));
}

bool SaveFrameColor(const ProfileFile& profile, long checkedNumber)
{
    return WriteKey(profile, kColorsFrames, NumberText(CheckedFrameColorNumber(checkedNumber)));
}

} // namespace vantrak
