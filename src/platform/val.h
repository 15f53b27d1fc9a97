#pragma once

#include <string_view>

namespace vantrak {

// The numeric value of a text: the number its leading characters form (blanks skipped, an
// optional sign, digits, an optional decimal fraction); a text that does not begin with a
// number gives 0. "12abc" is 12, " -3.5" is -3.5, "x1" is 0.
double Val(std::u16string_view text);
double Val(std::string_view text);

// Val rounded towards zero and held in a 32-bit integer (huge values saturate).
long ValInt(std::u16string_view text);
long ValInt(std::string_view text);

} // namespace vantrak
