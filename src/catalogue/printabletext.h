#pragma once

#include <string>
#include <string_view>

namespace vantrak {

// Catalogue text as a readout may show it: control characters (C0, DEL, C1), which a damaged
// or foreign file can hold, become spaces, so a title never breaks or blanks its line. The
// length stays the same.
std::u16string PrintableText(std::u16string_view text);

bool IsControlCharacter(char16_t c);

} // namespace vantrak
