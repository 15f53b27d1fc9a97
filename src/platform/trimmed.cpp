/*
 * Cuts plain spaces off text and returns a copy; tabs and line breaks stay, and text that is empty
 * or all spaces gives an empty string.
 */
#include "platform/trimmed.h"

namespace vantrak {

std::u16string Trimmed(std::u16string_view text)
{
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return {};
    const auto last = text.find_last_not_of(u' ');
    return std::u16string(text.substr(first, last - first + 1));
}

std::u16string RightTrimmed(std::u16string_view text)
{
    const auto last = text.find_last_not_of(u' ');
    if (last == std::u16string_view::npos)
        return {};
    return std::u16string(text.substr(0, last + 1));
}

} // namespace vantrak
