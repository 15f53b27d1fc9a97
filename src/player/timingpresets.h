#pragma once

#include <QString>

namespace vantrak {

// The three sensitivity presets: Timer1 interval and the device's status update interval.
struct TimingPreset {
    int timerMs;
    int updateMs;
};
constexpr TimingPreset kSensitivityHigh { 250, 500 };
constexpr TimingPreset kSensitivityMedium { 450, 1200 };
constexpr TimingPreset kSensitivityLow { 750, 1950 };

// The shortest intervals the sensitivity settings offer. A settings file may hold less (or
// text, which reads as 0); a timer that short would spin, so it runs at the shortest instead.
constexpr int kShortestTimerMs = 10;
constexpr int kShortestUpdateMs = 100;
int UsableTimerInterval(long ms);
int UsableUpdateInterval(long ms);

// "&Player Sensitivity (Now Low)..." and its siblings for a pair of intervals.
QString SensitivityCaption(int timerMs, int updateMs);

} // namespace vantrak
