/*
 * Checks the conversion between Windows-1252 bytes and UTF-16 in both directions. One test sends
 * all 256 byte values through and back, a second pins chosen pairs to fixed values, which a round
 * trip alone cannot do, and the last feeds in text that has no byte in the code page.
 */
#include "catalogue/windows1252.h"

#include <gtest/gtest.h>
#include <set>

namespace vantrak {
namespace {

TEST(Windows1252, EveryByteDecodesToOneCharacterAndBack)
{
    std::set<char16_t> seen;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        const std::uint8_t byte = static_cast<std::uint8_t>(value);
        const std::u16string text = FromWindows1252(std::span(&byte, 1));
        ASSERT_EQ(text.size(), 1u);
        seen.insert(text[0]);
        const std::string back = ToWindows1252(text);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(static_cast<std::uint8_t>(back[0]), byte);
    }
    // A full set of 256 means that no two bytes share a character.
    EXPECT_EQ(seen.size(), 256u);
}

struct Known {
    std::uint8_t byte;
    char16_t character;
};
// Within 0x80 to 0x9F some bytes stand for printable characters, such as 0x80 for U+20AC, while
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their own number.
constexpr Known kKnown[] = {
    { 0x00, 0x0000 },
    { 0x41, u'A' },
    { 0x7F, 0x007F },
    { 0x80, 0x20AC },
    { 0x81, 0x0081 },
    { 0x85, 0x2026 },
    { 0x8A, 0x0160 },
    { 0x8D, 0x008D },
    { 0x8E, 0x017D },
    { 0x8F, 0x008F },
    { 0x90, 0x0090 },
    { 0x92, 0x2019 },
    { 0x96, 0x2013 },
    { 0x99, 0x2122 },
    { 0x9D, 0x009D },
    { 0x9F, 0x0178 },
    { 0xA0, 0x00A0 },
    { 0xE9, 0x00E9 },
    { 0xFF, 0x00FF },
};

TEST(Windows1252, MapsTheCodePage)
{
    for (const Known& k : kKnown) {
        SCOPED_TRACE(k.byte);
        EXPECT_EQ(Windows1252ToChar(k.byte), k.character);
        EXPECT_EQ(ToWindows1252(std::u16string(1, k.character)),
            std::string(1, static_cast<char>(k.byte)));
    }
}

struct Unmappable {
    const char* name;
    std::u16string text;
    std::string bytes;
};

TEST(Windows1252, WritesAQuestionMarkPerCharacterItCannotHold)
{
    // U+0080 fails because byte 0x80 already belongs to the euro sign. A surrogate pair is two
    // char16_t units but gives one question mark; a lone high surrogate gives one too and must not
    // swallow the z after it.
    const Unmappable cases[] = {
        { "c1_control_that_is_euro_byte", u"\u0080", "?" },
        { "latin_extended", u"\u0100x", "?x" },
        { "snowman", u"a\u2603b", "a?b" },
        { "surrogate_pair_is_one_character", u"\U0001F600!", "?!" },
        { "lone_high_surrogate", std::u16string { 0xD83D, u'z' }, "?z" },
        { "lone_low_surrogate", std::u16string { 0xDE00 }, "?" },
        { "cjk", u"\u65E5\u672C", "??" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToWindows1252(c.text), c.bytes);
    }
}

} // namespace
} // namespace vantrak
