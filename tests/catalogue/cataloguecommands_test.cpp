/*
 * Checks when loading a programme or flushing the player is refused, when a flush asks first, and
 * the message each gives. The functions under test take plain values such as a title, a count or a
 * mode and return an optional Message, so the cases need no device or window; an empty optional
 * means there is nothing to show.
 */
#include "catalogue/cataloguecommands.h"
#include "platform/cddevice.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

const std::u16string kNotCatalogued
    = u"The CD which is playing has not been catalogued yet!  Choose the Catalogue button from "
      u"the expanded player window or hit the 'F9' key to save this title!";
const std::u16string kNothingSaved
    = u"Sorry but no CD's have been saved yet!  First make your choices, then 'Catalog' this CD.";

// The title is judged before the count: the "not catalogued" title refuses with 0 entries as well
// as with 4, and trailing spaces do not matter. The empty-catalogue title refuses only while the
// count is 0, so with 1 entry the stale title no longer blocks loading.
TEST(LoadProgrammeRefusal, TellsAnUnknownDiscAndAnEmptyCatalogueApart)
{
    const struct {
        const char* name;
        const char16_t* DiscTitle;
        int entries;
        std::optional<std::u16string> refusal;
    } cases[] = {
        { "not_catalogued", u"Not Catalogued Yet!", 4, kNotCatalogued },
        { "not_catalogued_padded", u"Not Catalogued Yet!   ", 4, kNotCatalogued },
        { "empty_catalogue", u"No CD's Are Catalogued", 0, kNothingSaved },
        { "not_catalogued_wins_over_empty", u"Not Catalogued Yet!", 0, kNotCatalogued },
        { "catalogued", u"Kind of Blue", 3, std::nullopt },
        { "entries_added_since", u"No CD's Are Catalogued", 1, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Message> refusal = LoadProgrammeRefusal(c.DiscTitle, c.entries);
        // Must be fatal, since *c.refusal below is valid only when both sides agree that there is
        // a refusal.
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->text, *c.refusal);
            EXPECT_EQ(refusal->style, kMbOk | kMbIconExclamation);
        }
    }
}

// Refusal needs all three conditions together; each accepted row breaks exactly one of them.
TEST(Flush, RefusesOnlyWhenStoppedUnpausedAndWithNothingSelected)
{
    const struct {
        const char* name;
        int mode;
        bool paused;
        bool selectedEmpty;
        bool refused;
    } cases[] = {
        { "stopped_idle", kModeStopped, false, true, true },
        { "stopped_with_programme", kModeStopped, false, false, false },
        { "paused", kModeStopped, true, true, false },
        { "playing", kModePlaying, false, true, false },
        { "not_ready", kModeNotReady, false, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Message> refusal = FlushRefusal(c.mode, c.paused, c.selectedEmpty);
        ASSERT_EQ(refusal.has_value(), c.refused);
        if (refusal) {
            EXPECT_EQ(refusal->text,
                u"The Player is stopped, positioned at the first track, and "
                u"no you have not selected any tracks!  There's nothing to "
                u"flush!");
            EXPECT_EQ(refusal->style, kMbOk | kMbIconExclamation);
        }
    }
}

// The argument is the suppress flag, so true yields no question.
TEST(Flush, AsksFirstUnlessMessagesAreSuppressed)
{
    EXPECT_EQ(FlushQuestion(true), std::nullopt);
    const std::optional<Message> question = FlushQuestion(false);
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(question->title, u"FLUSH THE PLAYER???");
    EXPECT_EQ(question->style, 16 + 4); // critical, Yes and No
    EXPECT_TRUE(question->text.ends_with(u"cleared.  Continue?"));
}

} // namespace
} // namespace vantrak
