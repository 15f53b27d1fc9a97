/*
 * Checks the wording and style of the messages the editor shows before saving or deleting.
 * CatalogueNotice puts its text together from two parts or returns nothing, and the questions are
 * fixed texts or have names set into them. Texts are compared whole, including double spaces and
 * line breaks.
 */
#include "catalogue/editormessages.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

constexpr std::u16string_view kWarning
    = u"PLEASE MAKE SURE YOU ENTER THE TITLE AND THE ARTIST'S NAME OF THE CD IN THE PLAYER NOW!"
      u"  Vantrak saves track lengths for later verification, and they MUST MATCH with this CD!";
constexpr std::u16string_view kNoTracks
    = u"You have not chosen any tracks for this CD yet.  Only the CD title and artist name will "
      u"be saved now, but you can program tracks later on!\n\n";

TEST(EditorMessages, TheCatalogueNotice)
{
    struct Case {
        const char* name;
        bool suppress;
        bool specific;
        bool empty;
        std::optional<std::u16string> text;
    };
    // The note about missing tracks goes in front of the warning only when specific and empty are
    // both true; an empty random selection gets the warning alone. Suppressing wins over the other
    // two flags.
    const Case cases[] = {
        { "specific_empty", false, true, true,
            std::u16string(kNoTracks) + std::u16string(kWarning) },
        { "specific_with_tracks", false, true, false, std::u16string(kWarning) },
        { "random_empty_selected", false, false, true, std::u16string(kWarning) },
        { "suppressed", true, true, true, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto notice = CatalogueNotice(c.suppress, c.specific, c.empty);
        ASSERT_EQ(notice.has_value(), c.text.has_value());
        if (!notice)
            continue;
        EXPECT_EQ(notice->text, *c.text);
        EXPECT_EQ(notice->style, kMbOk | kMbIconExclamation);
        EXPECT_TRUE(notice->title.empty());
    }
}

TEST(EditorMessages, QuestionsOfTheEditor)
{
    const Message random = SaveRandomQuestion();
    EXPECT_EQ(
        random.text, u"Do you want these 'Random Selections' to be saved as your seleted tracks?");
    EXPECT_EQ(random.style, kMbYesNo | kMbIconQuestion);

    // Trailing blanks are trimmed from both names, but the leading blank of the artist stays, as
    // it is part of the stored name.
    const Message erase = DeleteEntryQuestion(u"Abbey Road  ", u" The Beatles ");
    EXPECT_EQ(erase.text, u"Delete 'Abbey Road' by ' The Beatles'?");
    EXPECT_EQ(erase.style, kMbYesNo | kMbIconQuestion);
}

} // namespace
} // namespace vantrak
