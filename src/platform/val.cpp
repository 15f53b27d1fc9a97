/*
 * Reads the number at the front of a text in one left-to-right pass, for 8-bit and 16-bit
 * characters alike. Val returns the parsed double; ValInt sends the same result through toLong.
 */
#include "platform/val.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vantrak {

namespace {

template <typename Char> double parse(std::basic_string_view<Char> text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        digits = true;
        ++i;
    }
    // Digits may be absent on either side of the dot: ".5" is 0.5 and "5." is 5.
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value += (text[i] - '0') * scale;
            scale /= 10;
            digits = true;
            ++i;
        }
    }
    // A lone sign or dot gives 0, and so does a run of digits long enough to take the value to
    // infinity.
    if (!digits || !std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

long toLong(double value)
{
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    // Clamped before the cast: 3000000000 becomes 2147483647, while -3.7 passes both tests and is
    // cut to -3.
    if (value >= kMax)
        return static_cast<long>(kMax);
    if (value <= kMin)
        return static_cast<long>(kMin);
    return static_cast<long>(std::trunc(value));
}

} // namespace

double Val(std::u16string_view text)
{
    return parse(text);
}
double Val(std::string_view text)
{
    return parse(text);
}
long ValInt(std::u16string_view text)
{
    return toLong(Val(text));
}
long ValInt(std::string_view text)
{
    return toLong(Val(text));
}

} // namespace vantrak
