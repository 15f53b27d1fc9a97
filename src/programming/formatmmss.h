#pragma once

#include <string>

namespace vantrak {

// Seconds as minutes, colon, seconds; both at least two digits; minutes never wrap at the
// hour (4500 gives "75:00"). A negative count shows as "00:00".
std::u16string FormatMMSS(long seconds);

} // namespace vantrak
