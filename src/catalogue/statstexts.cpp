/*
 * Turns a snapshot of the player's state into the label texts of the stats window. StatsTextsOf
 * fills every label from its input alone, using the other functions for the values that need
 * wording: display mode, sensitivity, scan step and artist. Nothing here keeps state, so equal
 * inputs give equal texts.
 */
#include "catalogue/statstexts.h"

#include "platform/trimmed.h"
#include "player/scaninterval.h"
#include "player/timingpresets.h"
#include "programming/tracklines.h"
#include "programming/valrounded.h"

#include <array>

namespace vantrak {

namespace {

struct ScanPreset {
    long intervalMs;
    std::u16string_view text;
};
// These steps are matched exactly and shown with their fixed text, without going through the
// division in ScanLockText.
constexpr std::array<ScanPreset, 3> kScanPresets = { { { kScanIntervalFiveSeconds, u"5" },
    { kScanIntervalTenSeconds, u"10" }, { kScanIntervalFifteenSeconds, u"15" } } };

std::u16string decimal(long long n)
{
    std::u16string text;
    // The digits and minus sign from to_string are plain ASCII, so widening each char gives the
    // same character in UTF-16.
    for (const char c : std::to_string(n))
        text.push_back(static_cast<char16_t>(c));
    return text;
}

std::u16string onOff(bool on)
{
    return on ? u"On" : u"Off";
}

bool isPair(const TimingPreset& preset, int timer, int update)
{
    return preset.timerMs == timer && preset.updateMs == update;
}

} // namespace

std::u16string TimeDisplayModeText(int mode)
{
    constexpr std::array<std::u16string_view, 4> kTexts = { u"Elapsed Time Overall",
        u"Elapsed Track Time", u"Remaining Time Overall", u"Remaining Track Time" };
    // Modes count from 1 and the table from 0: mode 4 reads element 3, and the check keeps 0 and 5
    // from reaching the table.
    if (mode < 1 || mode > static_cast<int>(kTexts.size()))
        return {};
    return std::u16string(kTexts[static_cast<std::size_t>(mode - 1)]);
}

std::u16string SensitivityText(int timerInterval, int statusUpdateInterval)
{
    // Both intervals must belong to the same preset; the timer of one with the update of another
    // is "User Defined".
    if (isPair(kSensitivityLow, timerInterval, statusUpdateInterval))
        return u"Default Low";
    if (isPair(kSensitivityMedium, timerInterval, statusUpdateInterval))
        return u"Default Medium";
    if (isPair(kSensitivityHigh, timerInterval, statusUpdateInterval))
        return u"Default High";
    return u"User Defined";
}

std::u16string ScanLockText(long ScanLockInterval)
{
    for (const ScanPreset& preset : kScanPresets) {
        if (preset.intervalMs == ScanLockInterval)
            return std::u16string(preset.text);
    }
    // At 940 ms to the second, 2820 gives "3"; 2350 is 2.5 and goes to the even "2", while 3290 is
    // 3.5 and gives "4".
    return decimal(RoundHalfEven(
        static_cast<double>(ScanLockInterval) / static_cast<double>(kScanMsPerEnteredSecond)));
}

std::u16string StatsArtist(std::u16string_view ArtistName)
{
    constexpr std::u16string_view kBy = u"by ";
    // The prefix must match exactly, in lower case and with its blank, and one is removed: "by by
    // Night" becomes "by Night".
    if (ArtistName.starts_with(kBy))
        return std::u16string(ArtistName.substr(kBy.size()));
    return std::u16string(ArtistName);
}

StatsTexts StatsTextsOf(const StatsInput& input)
{
    StatsTexts texts;
    texts.caption = u"Stats on... " + Trimmed(input.TitleName);
    // The label keeps the title line exactly as shown; just the caption is trimmed.
    texts.Title = input.TitleName;
    texts.Artist = StatsArtist(input.ArtistName);
    texts.RLabel = Trimmed(input.DiscRecordCompany);
    texts.Category = Trimmed(input.DiscCategory);
    texts.TotalTracks = input.ReadOut;
    texts.TotalTime = input.TotalTime;
    texts.TotalSelected = decimal(static_cast<long long>(input.selectedCount));
    texts.RandomTracks = decimal(static_cast<long long>(input.randomCount));
    texts.Elapsed = TimeDisplayModeText(input.TimeDisplayMode);
    texts.SM = onOff(input.suppressChecked);
    texts.Sensi = SensitivityText(input.timerInterval, input.statusUpdateInterval);
    texts.SBurst = onOff(input.SeekBurstOn);
    texts.AutoClose = onOff(input.autoCloseChecked);
    texts.scanlock = ScanLockText(input.ScanLockInterval);
    if (const auto& ids = input.discIds) {
        texts.MusicBrainzId.assign(ids->musicBrainz.begin(), ids->musicBrainz.end());
        texts.FreedbId.assign(ids->freedb.begin(), ids->freedb.end());
    }
    return texts;
}

} // namespace vantrak
