/*
 * Checks how a name pattern and a track's fields become a file name. ExpandNamePattern puts the
 * fields into the pattern, and SafeFileName makes a name fit for one folder and adds the
 * extension. Each step is tried apart from the other, with the expected names written out in full.
 */
#include "export/filenames.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(FileNames, PatternFieldsExpand)
{
    const NameFields fields { 7, "Slow Tide", "Vantrak", "Demo" };
    struct Case {
        const char* pattern;
        const char* name;
    };
    const Case cases[] = {
        { "%n - %t", "07 - Slow Tide" },
        { "%a - %d - %n %t", "Vantrak - Demo - 07 Slow Tide" },
        { "100%% %t", "100% Slow Tide" },
        { "%x%t%", "%xSlow Tide%" }, // not a field, and a lone "%" at the end, stay
        { "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(ExpandNamePattern(c.pattern, fields), c.name);
    }
    // A number of two digits gets no further zero: 7 became "07" above, 12 stays "12".
    EXPECT_EQ(ExpandNamePattern(kDefaultNamePattern, { 12, "T", "", "" }), "12 - T");
}

TEST(FileNames, NamesAreMadeSafeForOneFolder)
{
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string name;
        std::string safe;
    };
    // The s suffix keeps the whole literal, its NULs included; read as a C string it would end at
    // the first NUL, and the NUL cases would not test what they say.
    const Case cases[] = {
        { "plain", "01 - Bells", "01 - Bells.flac" },
        { "slash", "AC/DC/../x", "AC-DC-..-x.flac" },
        { "nul", "a\0b"s, "ab.flac" },
        { "dot", ".", "" },
        { "dotdot", "..", "" },
        { "empty", "", "" },
        { "only nul", "\0"s, "" },
        { "hidden is a name", ".x", ".x.flac" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SafeFileName(c.name, ".flac"), c.safe);
    }
}

TEST(FileNames, LongNamesAreCutAt255BytesOnACharacterBoundary)
{
    // "é" is two bytes: 200 of them cut to 125 whole characters before ".flac" (250 + 5).
    std::string accents;
    for (int i = 0; i < 200; ++i)
        accents += "\xC3\xA9";
    const std::string cut = SafeFileName(accents, ".flac");
    EXPECT_EQ(cut.size(), 255u);
    EXPECT_EQ(cut.substr(0, 250), accents.substr(0, 250));
    EXPECT_EQ(cut.substr(250), ".flac");

    // Three-byte characters: 251 bytes of room hold 83 of them (249 bytes), never a part.
    std::string euros;
    for (int i = 0; i < 100; ++i)
        euros += "\xE2\x82\xAC";
    const std::string cutEuros = SafeFileName(euros, ".wav");
    EXPECT_EQ(cutEuros.size(), 249u + 4u);
    EXPECT_EQ(cutEuros.substr(249), ".wav");

    // 251 bytes and 4 of extension come to exactly 255, so nothing is cut at the limit itself.
    EXPECT_EQ(SafeFileName(std::string(251, 'a'), ".wav").size(), 255u);
    EXPECT_EQ(SafeFileName(std::string(10, 'a'), ".wav"), std::string(10, 'a') + ".wav");
}

} // namespace
} // namespace vantrak
