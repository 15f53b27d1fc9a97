/*
 * Keeps intervals within what a timer can take and names a pair of them in a caption.
 */
#include "player/timingpresets.h"

#include <algorithm>
#include <limits>

namespace vantrak {

namespace {

int atLeast(long ms, int shortest)
{
    // The clamp runs on long values before the cast, so an oversized number is capped, not
    // wrapped; a timer interval of 0 becomes 10.
    return static_cast<int>(std::clamp<long>(ms, shortest, std::numeric_limits<int>::max()));
}

} // namespace

int UsableTimerInterval(long ms)
{
    return atLeast(ms, kShortestTimerMs);
}

int UsableUpdateInterval(long ms)
{
    return atLeast(ms, kShortestUpdateMs);
}

QString SensitivityCaption(int timerMs, int updateMs)
{
    // Both intervals have to match: 250 with 1200 reads User Defined.
    const auto is = [&](TimingPreset preset) {
        return preset.timerMs == timerMs && preset.updateMs == updateMs;
    };
    const char* name = "User Defined";
    if (is(kSensitivityLow))
        name = "Low";
    else if (is(kSensitivityMedium))
        name = "Medium";
    else if (is(kSensitivityHigh))
        name = "High";
    return QStringLiteral("&Player Sensitivity (Now %1)...").arg(QLatin1String(name));
}

} // namespace vantrak
