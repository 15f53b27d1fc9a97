/*
 * Converts text between UTF-16 and Windows-1252 with one 32-entry table for both directions:
 * decoding indexes it and encoding searches it. Bytes outside the table's range equal their code
 * points and bypass it.
 */
#include "catalogue/windows1252.h"

#include <array>

namespace vantrak {

namespace {

// 0x80 .. 0x9F; everything else maps to the code point of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

constexpr char kUnmappable = '?';

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

char toByte(char16_t c)
{
    // U+0080 is in neither range nor in the table, so it becomes "?", while U+0081 is found in the
    // table and keeps its byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        // The euro sign U+20AC is entry 0 and gives 0x80; U+2122 is entry 25 and gives 0x99.
        if (kHighControls[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return kUnmappable;
}

} // namespace

char16_t Windows1252ToChar(std::uint8_t byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

std::string ToWindows1252(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A lone surrogate goes on to toByte(), which finds no match and also gives a single "?".
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            ++i;
            bytes.push_back(kUnmappable);
        } else {
            bytes.push_back(toByte(c));
        }
    }
    return bytes;
}

std::u16string FromWindows1252(std::span<const std::uint8_t> bytes)
{
    std::u16string text(bytes.size(), u' ');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[i] = Windows1252ToChar(bytes[i]);
    return text;
}

} // namespace vantrak
