#pragma once

#include "catalogue/discids.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantrak {

// What the stats window summarises, taken from the main window when the window opens.
struct StatsInput {
    std::u16string TitleName; // the title line as shown
    std::u16string ArtistName; // the artist line as shown
    std::u16string DiscRecordCompany;
    std::u16string DiscCategory;
    std::u16string ReadOut; // the track-count readout as shown
    std::u16string TotalTime; // the total-time readout as shown
    std::size_t selectedCount = 0;
    std::size_t randomCount = 0;
    int TimeDisplayMode = 1;
    bool suppressChecked = false; // the option DoSuppress shows
    int timerInterval = 0; // Timer1, ms
    int statusUpdateInterval = 0; // the device's status update, ms
    bool SeekBurstOn = false;
    bool autoCloseChecked = false; // the option DoAutoClose shows
    long ScanLockInterval = 0; // ms of disc time
    // The identifiers of the disc in the drive; none without a disc.
    std::optional<DiscIds> discIds;
};

// The window's caption and the text of each value label, under the label's name.
struct StatsTexts {
    std::u16string caption;
    std::u16string Title;
    std::u16string Artist;
    std::u16string RLabel;
    std::u16string Category;
    std::u16string TotalTracks;
    std::u16string TotalTime;
    std::u16string TotalSelected;
    std::u16string RandomTracks;
    std::u16string Elapsed;
    std::u16string SM;
    std::u16string Sensi;
    std::u16string SBurst;
    std::u16string AutoClose;
    std::u16string scanlock;
    // Below the settings: the disc's identifiers, empty without a disc.
    std::u16string MusicBrainzId;
    std::u16string FreedbId;

    bool operator==(const StatsTexts&) const = default;
};

StatsTexts StatsTextsOf(const StatsInput& input);

// "Elapsed Time Overall" and its siblings; empty for a mode outside 1..4.
std::u16string TimeDisplayModeText(int mode);
// The preset a pair of intervals is ("Default Low" ...), else "User Defined".
std::u16string SensitivityText(int timerInterval, int statusUpdateInterval);
// The scan step in the seconds the user chose it in: 940 ms of disc time to each, to the
// nearest whole number, a half going to the even one.
std::u16string ScanLockText(long ScanLockInterval);
// The artist line without its leading "by ".
std::u16string StatsArtist(std::u16string_view ArtistName);

} // namespace vantrak
