/*
 * Maps pairs of timer and update intervals to presets and to the texts of the sensitivity dialog.
 * One table drives the lookups both ways, so a preset's values and its dialog name stay together.
 * A pair without a row is user defined.
 */
#include "player/sensitivity.h"

#include <algorithm>
#include <cmath>

namespace vantrak {

namespace {

struct PresetRow {
    Sensitivity preset;
    SensitivityPair pair;
    const char* dialogName;
};

constexpr PresetRow kPresets[] = {
    { Sensitivity::High, { kSensitivityHigh.timerMs, kSensitivityHigh.updateMs }, "HIGH" },
    { Sensitivity::Medium, { kSensitivityMedium.timerMs, kSensitivityMedium.updateMs }, "MEDIUM" },
    { Sensitivity::Low, { kSensitivityLow.timerMs, kSensitivityLow.updateMs }, "LOW" },
};

const PresetRow* rowOf(SensitivityPair pair)
{
    for (const auto& row : kPresets) {
        // Both intervals must match; a preset's tick with another update time is no preset.
        if (row.pair == pair)
            return &row;
    }
    return nullptr;
}

QString percent(double value)
{
    return QString::number(std::lround(value)) + QLatin1Char('%');
}

} // namespace

SensitivityPair SensitivityPairOf(Sensitivity preset)
{
    for (const auto& row : kPresets) {
        if (row.preset == preset)
            return row.pair;
    }
    // Reached for UserDefined, which has no row. The recursion ends at once because Low has one.
    return SensitivityPairOf(Sensitivity::Low);
}

Sensitivity SensitivityOf(SensitivityPair pair)
{
    const auto* row = rowOf(pair);
    return row ? row->preset : Sensitivity::UserDefined;
}

QString SensitivityDialogCaption(SensitivityPair pair)
{
    const auto* row = rowOf(pair);
    if (!row)
        return QLatin1String(kSensitivityFormCaption);
    return QStringLiteral("Default %1 Presently Set!").arg(QLatin1String(row->dialogName));
}

QString TimerPercentText(int timerMs)
{
    // 55 ms gives 94.5, which lround takes away from zero to 95 %.
    return percent(100.0 - timerMs / 10.0);
}

QString UpdatePercentText(int updateMs)
{
    // The divisor is the 1900 ms span of the bar over 100, so 500 ms gives 78.9, shown as 79 %.
    return percent((2000.0 - updateMs) / 19.0);
}

SensitivityPair IntoScrollRanges(SensitivityPair pair)
{
    return { std::clamp(pair.timerMs, kTimerMinMs, kTimerMaxMs),
        std::clamp(pair.updateMs, kUpdateMinMs, kUpdateMaxMs) };
}

} // namespace vantrak
