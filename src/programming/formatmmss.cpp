#include "programming/formatmmss.h"

namespace vantrak {

namespace {

std::u16string twoDigits(long n)
{
    std::u16string text;
    for (char c : std::to_string(n))
        text.push_back(static_cast<char16_t>(c));
    if (text.size() < 2)
        text.insert(text.begin(), u'0');
    return text;
}

} // namespace

std::u16string FormatMMSS(long seconds)
{
    // A remaining-time readout can go below zero when stored track lengths disagree with the
    // disc; a counter never shows a minus sign.
    if (seconds < 0)
        seconds = 0;
    const long minutes = seconds / 60;
    const long rest = (seconds % 3600) % 60;
    return twoDigits(minutes) + u":" + twoDigits(rest);
}

} // namespace vantrak
