#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace vantrak {

// A scan step of "n seconds" is n × 940 ms of disc time: the step plus the fragment the drive
// plays after each jump come to about n seconds of listening.
constexpr std::int32_t kScanMsPerEnteredSecond = 940;

constexpr std::int32_t kScanIntervalFiveSeconds = 4700;
constexpr std::int32_t kScanIntervalTenSeconds = 9400;
constexpr std::int32_t kScanIntervalFifteenSeconds = 14100;

// The option buttons of the Scan Lock Interval dialog.
enum class ScanIntervalOption { One, Three, Five, Other };

ScanIntervalOption ScanIntervalOptionOf(std::int32_t intervalMs);
// The interval of a preset option; Other has none and gives 0.
std::int32_t PresetScanInterval(ScanIntervalOption option);

// What OtherTime shows when the dialog opens: "30" beside a preset, else the interval in
// entered seconds (whole, towards zero).
QString OtherTimeText(std::int32_t intervalMs);

// The interval for what the user typed into OtherTime: 940 × its numeric value, rounded to
// whole milliseconds and held in 32 bits. Text that is not a number gives 0.
std::int32_t ScanIntervalFromOtherTime(QStringView text);

} // namespace vantrak
