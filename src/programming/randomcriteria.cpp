/*
 * Decides what the random criteria dialog starts with, what it asks on OK and what the answer
 * leads to. CriteriaOkQuestion and CriteriaOkOutcome test the same two conditions, so both must be
 * given the same inputs for an answer to be matched to its question. No state is kept between the
 * calls.
 */
#include "programming/randomcriteria.h"

#include "platform/val.h"
#include "programming/randomorders.h"
#include "programming/valrounded.h"

namespace vantrak {

namespace {

std::u16string decimal(std::size_t n)
{
    std::u16string text;
    for (char c : std::to_string(n))
        text.push_back(static_cast<char16_t>(c));
    return text;
}

// The comparison is strict: 14 selections on a disc of 12 tracks warn, 12 on 12 do not.
bool warnsOfDuplicates(const CriteriaOkInputs& inputs)
{
    return inputs.unique && inputs.randomFromSelected
        && static_cast<double>(inputs.selectedCount) > inputs.discTracks;
}

// A count equal to kSavedRandomCount raises no question; only a larger one does.
bool asksToResetCount(const CriteriaOkInputs& inputs)
{
    return !inputs.unique && Val(inputs.maxCnt) > kSavedRandomCount;
}

int countOf(std::u16string_view maxCnt)
{
    return static_cast<int>(ValRounded(maxCnt));
}

} // namespace

// An existing random list sets the count, otherwise the track list does: 7 random tracks give true
// and "7", while none with 12 listed tracks give false and "12".
CriteriaDefaults LoadCriteriaDefaults(std::size_t randomTracksCount, std::size_t trackListCount)
{
    if (randomTracksCount > 0)
        return { true, decimal(randomTracksCount) };
    return { false, decimal(trackListCount) };
}

std::optional<Message> MaxCntLimitMessage(std::u16string_view maxCnt)
{
    // The limit itself is still accepted, and no message means the count may stand.
    if (Val(maxCnt) <= kMaxRandomCount)
        return std::nullopt;
    return Message {
        u"You can't have more than 99 Random Tracks! (Get Real!)",
        kMbOk | kMbIconCritical,
        u"Vantrak 2.0 says...NO CAN DO!",
    };
}

// At most one question can apply, since the first needs unique set and the second needs it clear.
std::optional<Message> CriteriaOkQuestion(const CriteriaOkInputs& inputs)
{
    if (warnsOfDuplicates(inputs)) {
        return Message {
            u"Even though you have selected 'No Duplicates,' your selected track list has more "
            u"selections than the CD has tracks, so there will, in fact, be duplicates!\n\n"
            u"Is this what you want to do?",
            kMbYesNo | kMbIconQuestion,
            {},
        };
    }
    if (asksToResetCount(inputs)) {
        return Message {
            u"Vantrak can ony save 30 Selections and you have chosen "
                + std::u16string(inputs.maxCnt)
                + u" tracks.  If you try to save these, only the first 30 will be saved.\n\n"
                  u"Do you want me to reset the count to 30?",
            kMbYesNoCancel | kMbIconQuestion,
            {},
        };
    }
    return std::nullopt;
}

// Works out again which question was asked. When none was, the answer is ignored, so its value
// does not matter then.
CriteriaOutcome CriteriaOkOutcome(const CriteriaOkInputs& inputs, int answer)
{
    if (inputs.unique) {
        // Anything but Yes, including a closed box, ends as a cancel.
        if (warnsOfDuplicates(inputs) && answer != kIdYes)
            return CriteriaCancelOutcome();
        return { kCriteriaUnique, std::nullopt, true };
    }
    if (asksToResetCount(inputs)) {
        if (answer == kIdYes)
            return { kCriteriaDuplicates, kSavedRandomCount, true };
        if (answer == kIdNo)
            return { kCriteriaDuplicates, countOf(inputs.maxCnt), true };
        // Neither Yes nor No: no count is given, and the last field is false, unlike in the other
        // outcomes. With 45 entered, Yes gives kSavedRandomCount and No gives 45.
        return { kCriteriaDuplicates, std::nullopt, false };
    }
    return { kCriteriaDuplicates, countOf(inputs.maxCnt), true };
}

CriteriaOutcome CriteriaCancelOutcome()
{
    return { kCriteriaCancelled, std::nullopt, true };
}

} // namespace vantrak
