#pragma once

#include <QLatin1String>
#include <QString>
#include <span>

namespace vantrak {

// Time display modes of the counter.
constexpr int kElapsedOverall = 1;
constexpr int kElapsedTrack = 2;
constexpr int kRemainingOverall = 3;
constexpr int kRemainingTrack = 4;

// How a time display mode presents itself: the caption printed above the counter (and its
// offset from the counter's left edge), the cell of the mode picture, and the suffix of the
// minimised caption.
struct TimeModeLook {
    int mode;
    QLatin1String caption;
    int captionOffsetTwips;
    int pictureCell;
    QLatin1String iconSuffix;
};

// The look of a mode; a mode outside 1..4 looks like mode 1.
const TimeModeLook& TimeModeLookOf(int mode);
// 2 after 1, 3 after 2, 4 after 3, 1 after 4 (and 1 after anything else).
int NextTimeDisplayMode(int mode);
// The mode whose successor is `mode`.
int PreviousTimeDisplayMode(int mode);

// What the counter shows, in seconds, for the track readout's number, the per-track lengths,
// the disc total, the seconds into the current track and the current track's length.
// Remaining track time never goes below zero; the other modes are left to FormatMMSS.
long CounterSeconds(int mode, int currentTrack, std::span<const long> trackSeconds,
    long discTotalSeconds, int secondsIntoTrack, long trackLengthSeconds);

// Status texts.
constexpr QLatin1String kStatusPlaying("PLAYING");
constexpr QLatin1String kStatusPlayingSpecific("PLAYING SPECIFIC");
constexpr QLatin1String kStatusPlayingRandom("PLAYING RANDOM");
constexpr QLatin1String kStatusPlayingRange("PLAYING RANGE");
constexpr QLatin1String kStatusPaused("PAUSED");
constexpr QLatin1String kStatusStopped("STOPPED");
constexpr QLatin1String kStatusInsertCd("INSERT CD");
constexpr QLatin1String kStatusEjecting("EJECTING");
constexpr QLatin1String kStatusScanAhead("SCAN AHEAD");
constexpr QLatin1String kStatusScanBack("SCAN BACK");

// Readout placeholders.
constexpr QLatin1String kNoTracks("- - ");
constexpr QLatin1String kNoTime("- : -");
constexpr QLatin1String kZeroTime("00:00");

QLatin1String PlayingStatusText(bool programmeActive, bool randomProgramme, bool rangeActive);
QLatin1String HaltedStatusText(bool paused);

// The caption of the main window.
constexpr QLatin1String kWindowCaption("Vantrak 2.0");

// The caption of the minimised window: "Vantrak", a line break, "T:" and the track, "--", the
// counter and the mode's suffix.
QString MinimisedCaption(const QString& currentTrack, const QString& counter, int mode);

} // namespace vantrak
