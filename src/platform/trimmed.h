#pragma once

#include <string>
#include <string_view>

namespace vantrak {

// Blanks trimmed from both ends / from the right.
std::u16string Trimmed(std::u16string_view text);
std::u16string RightTrimmed(std::u16string_view text);

} // namespace vantrak
