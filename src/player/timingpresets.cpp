#include "player/timingpresets.h"

namespace vantrak {

QString SensitivityCaption(int timerMs, int updateMs)
{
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
