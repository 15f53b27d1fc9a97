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

// "&Player Sensitivity (Now Low)..." and its siblings for a pair of intervals.
QString SensitivityCaption(int timerMs, int updateMs);

} // namespace vantrak
