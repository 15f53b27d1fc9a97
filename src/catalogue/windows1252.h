#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantrak {

// Catalogue text is Windows-1252 on disk. Every one of the 256 bytes decodes to exactly one
// character and that character encodes back to the same byte; the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 .. U+009D, as Windows'
// own conversion does. Our own table, because iconv and an ICU-less Qt each miss some bytes.

char16_t Windows1252ToChar(std::uint8_t byte);

// A character the code page cannot hold (a surrogate pair counts as one character) becomes
// "?", so the text keeps one byte per character.
std::string ToWindows1252(std::u16string_view text);
std::u16string FromWindows1252(std::span<const std::uint8_t> bytes);

} // namespace vantrak
