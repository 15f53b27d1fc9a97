/*
 * Checks the decisions behind the random-track criteria dialog without showing a window. Defaults
 * come from two counts, a typed count is tested against the limit of 99, and OK runs in two steps:
 * CriteriaOkQuestion says whether the user must be asked, then CriteriaOkOutcome turns the same
 * inputs and the answer into a result, a count and whether the dialog closes. One table drives
 * both steps, so question and outcome are checked as a pair.
 */
#include "programming/randomcriteria.h"
#include "programming/randomorders.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(RandomCriteria, LoadDefaultsFollowTheLists)
{
    // A first count of 0 leaves the flag off and fills in the second count; otherwise the first
    // count wins, so 7 and 12 give 7.
    EXPECT_EQ(LoadCriteriaDefaults(0, 12), (CriteriaDefaults { false, u"12" }));
    EXPECT_EQ(LoadCriteriaDefaults(0, 0), (CriteriaDefaults { false, u"0" }));
    EXPECT_EQ(LoadCriteriaDefaults(7, 12), (CriteriaDefaults { true, u"7" }));
}

TEST(RandomCriteria, MoreThanNinetyNineIsRefusedAtOnce)
{
    struct Case {
        std::u16string_view text;
        bool refused;
    };
    // 99.5 is already over the limit, so its fraction must not be cut off before the comparison.
    // Text that is no number, empty text and negative numbers pass this check.
    constexpr Case cases[] = {
        { u"150", true },
        { u"99.5", true },
        { u"100", true },
        { u"99", false },
        { u"abc", false },
        { u"", false },
        { u"-500", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        const auto message = MaxCntLimitMessage(c.text);
        ASSERT_EQ(message.has_value(), c.refused);
        if (message) {
            EXPECT_EQ(message->text, u"You can't have more than 99 Random Tracks! (Get Real!)");
            EXPECT_EQ(message->title, u"Vantrak 2.0 says...NO CAN DO!");
            EXPECT_EQ(message->style, kMbOk | kMbIconCritical);
        }
    }
}

enum class Asks { Nothing, DuplicatesWarning, ResetTo30 };

struct OkCase {
    const char* name;
    CriteriaOkInputs inputs;
    Asks asks;
    // The button the user pressed, or 0 where nothing is asked.
    int answer;
    CriteriaOutcome outcome;
};

TEST(RandomCriteria, OkAsksWhereNeededAndSetsTheOutcome)
{
    // The last member tells whether the dialog closes; the count stays empty in both of these
    // outcomes.
    const CriteriaOutcome unique { kCriteriaUnique, std::nullopt, true };
    const CriteriaOutcome cancelled { kCriteriaCancelled, std::nullopt, true };
    // The duplicates warning needs a jumble of more entries than the disc has tracks: 12 of 12
    // passes, 13 of 12 asks. With duplicates allowed the typed count is rounded, halves to even,
    // so 6.5 gives 6, and text that is no number gives 0. For a count of 40, Yes replaces it with
    // 30, No keeps it, and Cancel leaves the dialog open with no count set.
    const OkCase cases[] = {
        { "unique_from_disc", { true, false, 20, 12, u"" }, Asks::Nothing, 0, unique },
        { "unique_jumble_that_fits", { true, true, 12, 12, u"" }, Asks::Nothing, 0, unique },
        { "unique_jumble_too_long_yes", { true, true, 13, 12, u"" }, Asks::DuplicatesWarning,
            kIdYes, unique },
        { "unique_jumble_too_long_no", { true, true, 13, 12, u"" }, Asks::DuplicatesWarning, kIdNo,
            cancelled },
        { "dups_within_30", { false, false, 0, 12, u"30" }, Asks::Nothing, 0,
            { kCriteriaDuplicates, 30, true } },
        { "dups_rounded", { false, false, 0, 12, u"6.5" }, Asks::Nothing, 0,
            { kCriteriaDuplicates, 6, true } },
        { "dups_not_a_number", { false, false, 0, 12, u"many" }, Asks::Nothing, 0,
            { kCriteriaDuplicates, 0, true } },
        { "dups_40_reset", { false, true, 3, 12, u"40" }, Asks::ResetTo30, kIdYes,
            { kCriteriaDuplicates, 30, true } },
        { "dups_40_kept", { false, true, 3, 12, u"40" }, Asks::ResetTo30, kIdNo,
            { kCriteriaDuplicates, 40, true } },
        { "dups_40_cancel_stays_open", { false, true, 3, 12, u"40" }, Asks::ResetTo30, kIdCancel,
            { kCriteriaDuplicates, std::nullopt, false } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto question = CriteriaOkQuestion(c.inputs);
        switch (c.asks) {
        case Asks::Nothing:
            EXPECT_FALSE(question);
            break;
        case Asks::DuplicatesWarning:
            // A missing question must end the test here, because the next lines dereference it.
            ASSERT_TRUE(question);
            EXPECT_EQ(question->style, kMbYesNo | kMbIconQuestion);
            EXPECT_EQ(question->text,
                u"Even though you have selected 'No Duplicates,' your selected track list has "
                u"more selections than the CD has tracks, so there will, in fact, be "
                u"duplicates!\n\nIs this what you want to do?");
            break;
        case Asks::ResetTo30:
            ASSERT_TRUE(question);
            EXPECT_EQ(question->style, kMbYesNoCancel | kMbIconQuestion);
            EXPECT_EQ(question->text,
                u"Vantrak can ony save 30 Selections and you have chosen 40 tracks.  If you try "
                u"to save these, only the first 30 will be saved.\n\nDo you want me to reset the "
                u"count to 30?");
            break;
        }
        EXPECT_EQ(CriteriaOkOutcome(c.inputs, c.answer), c.outcome);
    }
}

TEST(RandomCriteria, CancelHidesWithResultTwo)
{
    EXPECT_EQ(
        CriteriaCancelOutcome(), (CriteriaOutcome { kCriteriaCancelled, std::nullopt, true }));
}

} // namespace
} // namespace vantrak
