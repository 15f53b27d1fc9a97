#pragma once

#include "player/timingpresets.h"

#include <QString>

namespace vantrak {

// A pair of player intervals: the Timer1 tick and the device's status update, in ms. The
// menu caption a pair gives is SensitivityCaption's.
struct SensitivityPair {
    int timerMs = 0;
    int updateMs = 0;
    friend bool operator==(const SensitivityPair&, const SensitivityPair&) = default;
};

enum class Sensitivity { High, Medium, Low, UserDefined };

// The preset's pair; UserDefined has none and gives the Low pair.
SensitivityPair SensitivityPairOf(Sensitivity preset);
// Which preset a pair is, UserDefined for any other pair.
Sensitivity SensitivityOf(SensitivityPair pair);

// The dialog's caption: "Default MEDIUM Presently Set!" for a preset pair, else the form's own.
QString SensitivityDialogCaption(SensitivityPair pair);
constexpr const char* kSensitivityFormCaption = "Player Timer Sensitivity Module";

// The ranges of the dialog's two scroll bars.
constexpr int kTimerMinMs = kShortestTimerMs;
constexpr int kTimerMaxMs = 1000;
constexpr int kUpdateMinMs = kShortestUpdateMs;
constexpr int kUpdateMaxMs = 2000;
constexpr int kSensitivitySmallStep = 10;
constexpr int kSensitivityLargeStep = 100;

// The percentage labels, in whole percent: the tick 100 − ms / 10 (10 ms is 99 %, 1000 ms 0 %),
// the status update (2000 − ms) / 19 (100 ms is 100 %, 2000 ms 0 %).
QString TimerPercentText(int timerMs);
QString UpdatePercentText(int updateMs);

// An interval from a hand-edited settings file can lie outside its bar's range; the dialog
// opens with it brought to the nearest end of the range.
SensitivityPair IntoScrollRanges(SensitivityPair pair);

} // namespace vantrak
