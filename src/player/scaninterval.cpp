/*
 * Converts the scan interval between the three forms the dialog needs: stored milliseconds, an
 * option button and the typed seconds. An interval belongs to a preset only on an exact match, and
 * everything else is Other.
 */
#include "player/scaninterval.h"

#include "platform/val.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace vantrak {

ScanIntervalOption ScanIntervalOptionOf(std::int32_t intervalMs)
{
    switch (intervalMs) {
    case kScanIntervalFiveSeconds:
        return ScanIntervalOption::One;
    case kScanIntervalTenSeconds:
        return ScanIntervalOption::Three;
    case kScanIntervalFifteenSeconds:
        return ScanIntervalOption::Five;
    default:
        return ScanIntervalOption::Other;
    }
}

std::int32_t PresetScanInterval(ScanIntervalOption option)
{
    switch (option) {
    case ScanIntervalOption::One:
        return kScanIntervalFiveSeconds;
    case ScanIntervalOption::Three:
        return kScanIntervalTenSeconds;
    case ScanIntervalOption::Five:
        return kScanIntervalFifteenSeconds;
    case ScanIntervalOption::Other:
        break;
    }
    return 0;
}

QString OtherTimeText(std::int32_t intervalMs)
{
    if (ScanIntervalOptionOf(intervalMs) != ScanIntervalOption::Other)
        return QStringLiteral("30");
    // Integer division drops the fraction: 4701 ms is no preset and shows as 5, and 4230 ms,
    // entered as 4.5, shows as 4.
    return QString::number(intervalMs / kScanMsPerEnteredSecond);
}

std::int32_t ScanIntervalFromOtherTime(QStringView text)
{
    const double ms
        = std::round(kScanMsPerEnteredSecond * Val(std::u16string_view(text.utf16(), text.size())));
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    // The limits are tested while the value is still a double, since converting one outside the
    // 32-bit range is undefined behaviour. An entry of 1.5 passes through as 1410.
    if (ms >= kMax)
        return std::numeric_limits<std::int32_t>::max();
    if (ms <= kMin)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(ms);
}

} // namespace vantrak
