/*
 * Copies text and blanks its control characters one for one: 0x1F and 0x9F become spaces, 0x20 and
 * 0xA0 stay.
 */
#include "catalogue/printabletext.h"

namespace vantrak {

bool IsControlCharacter(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

std::u16string PrintableText(std::u16string_view text)
{
    std::u16string printable(text);
    for (char16_t& c : printable) {
        if (IsControlCharacter(c))
            c = u' ';
    }
    return printable;
}

} // namespace vantrak
