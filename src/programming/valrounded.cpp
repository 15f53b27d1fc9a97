/*
 * Rounds to the nearest whole number within 32 bits, halves going to the even side, for a double
 * or for a text read by Val.
 */
#include "programming/valrounded.h"

#include "platform/val.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vantrak {

long RoundHalfEven(double value)
{
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    // Infinities and NaN give 0 rather than a limit; casting them to long would be undefined.
    if (!std::isfinite(value))
        return 0;
    double nearest = std::round(value);
    // std::round takes 2.5 to 3. Halving first gives round(1.25) = 1, doubled to 2.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        nearest = 2 * std::round(value / 2);
    if (nearest >= kMax)
        return static_cast<long>(kMax);
    if (nearest <= kMin)
        return static_cast<long>(kMin);
    return static_cast<long>(nearest);
}

long ValRounded(std::u16string_view text)
{
    return RoundHalfEven(Val(text));
}

} // namespace vantrak
