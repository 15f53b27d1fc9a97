#pragma once

#include <string_view>

namespace vantrak {

// The nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4),
// held in a 32-bit integer (huge values saturate).
long RoundHalfEven(double value);

// The numeric value of a text (Val) to the nearest whole number: what the range boxes and
// the random count box hold.
long ValRounded(std::u16string_view text);

} // namespace vantrak
