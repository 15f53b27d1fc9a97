/*
 * Checks the editor's category list: nine fixed names and a tenth that comes from a setting. The
 * setting is turned into two texts, one for the list and one for the edit box, and positions in
 * the list are found from a number or from a stored name. The messages for replacing the tenth
 * name are compared word for word. Positions count from 0, so the user's own category is at 9.
 */
#include "catalogue/editorcategories.h"

#include <gtest/gtest.h>
#include <vector>

namespace vantrak {
namespace {

TEST(EditorCategories, TheTenthCategoryComesFromItsSetting)
{
    struct Case {
        const char* name;
        std::u16string_view setting;
        std::u16string_view listText;
        std::u16string_view boxText;
    };
    // Blanks around the setting are trimmed before it is judged. An empty result or the exact
    // words "User Defined" mean that no name has been set, so the list shows the marker and the
    // box stays empty. Case counts: "user defined" is a name like any other.
    const Case cases[] = {
        { "missing_key_default", u"User Defined", u"User Defined", u"" },
        { "empty", u"", u"User Defined", u"" },
        { "blanks_only", u"   ", u"User Defined", u"" },
        { "marker_with_blanks", u"  User Defined ", u"User Defined", u"" },
        { "named", u"Gospel", u"Gospel", u"Gospel" },
        { "named_with_blanks", u"  Big Band  ", u"Big Band", u"Big Band" },
        { "other_case_is_a_name", u"user defined", u"user defined", u"user defined" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UserCategory category = UserCategoryFrom(c.setting);
        EXPECT_EQ(category.listText, c.listText);
        EXPECT_EQ(category.boxText, c.boxText);
    }
}

TEST(EditorCategories, TheDefaultPositionIsTheSettingInsideTheList)
{
    struct Case {
        long setting;
        int position;
    };
    // The valid range is 0 to 9; a setting on either side of it falls back to 0, not to the
    // nearest end.
    const Case cases[] = { { 0, 0 }, { 5, 5 }, { 9, 9 }, { 10, 0 }, { -1, 0 }, { 99999, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(DefaultCategoryPosition(c.setting), c.position);
    }
}

TEST(EditorCategories, AStoredCategoryFindsItsPositionTrimmed)
{
    std::vector<std::u16string> list(kFixedCategories.begin(), kFixedCategories.end());
    list.emplace_back(u"Gospel");
    struct Case {
        const char* name;
        std::u16string_view stored;
        int position;
    };
    // Stored names come padded with blanks and are trimmed before the exact, case-sensitive
    // comparison. A name that is not in the list gives 0, so the result alone does not tell
    // "Blues" from an unknown category.
    const Case cases[] = {
        { "first", u"Blues", 0 },
        { "padded_as_stored", u"Jazz           ", 4 },
        { "tenth", u"Gospel", 9 },
        { "unknown", u"Polka", 0 },
        { "different_case", u"jazz", 0 },
        { "empty", u"", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CategoryPositionOf(list, c.stored), c.position);
    }
}

TEST(EditorCategories, TheListHasItsNineNamesInOrder)
{
    const std::u16string_view names[] = { u"Blues", u"Classical", u"Country", u"Heavy Metal",
        u"Jazz", u"Pop", u"Rap", u"Rock", u"Soul" };
    ASSERT_EQ(kFixedCategories.size() + 1, kCategoryCount);
    for (std::size_t i = 0; i < kFixedCategories.size(); ++i)
        EXPECT_EQ(kFixedCategories[i], names[i]);
    EXPECT_EQ(DefaultToCaption(u" Heavy Metal "), u"&Default to Heavy Metal");
}

TEST(EditorCategories, ApplyRefusesTheNameTheTenthAlreadyHas)
{
    // The typed name is trimmed before it is compared, and the message shows it without its
    // blanks.
    const auto already = AlreadyUserCategory(u"Gospel", u" Gospel ");
    ASSERT_TRUE(already.has_value());
    EXPECT_EQ(already->text,
        u"'Gospel' is already the user defined category!\n\n(It's the last item on the list!)");
    EXPECT_EQ(already->style, kMbOk | kMbIconExclamation);

    EXPECT_FALSE(AlreadyUserCategory(u"User Defined", u"Gospel").has_value());
    // An empty box is not the "User Defined" the list shows, so it is asked about.
    EXPECT_FALSE(AlreadyUserCategory(u"User Defined", u"").has_value());

    const Message question = ReplaceUserCategoryQuestion(u"  Big Band ");
    EXPECT_EQ(question.text, u"Replace the 10th item in the category list with: 'Big Band'?");
    EXPECT_EQ(question.style, kMbYesNo | kMbIconQuestion);
    EXPECT_EQ(ReplaceUserCategoryQuestion(u"").text,
        u"Replace the 10th item in the category list with: ''?");
}

} // namespace
} // namespace vantrak
