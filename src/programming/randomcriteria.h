#pragma once

#include "platform/message.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantrak {

// The decisions of the random criteria dialog Rand, without its widgets.

constexpr int kMaxRandomCount = 99;
constexpr int kSavedRandomCount = 30; // what the catalogue keeps

constexpr std::u16string_view kDescCaption
    = u"Number of Random Tracks Desired (Only 1st 30 Saved!):";

// The load defaults: with a random list, duplicates and its length; otherwise unique tracks
// and the length of TrackList (which MaxCnt then holds, hidden). The same from either button.
struct CriteriaDefaults {
    bool dups = false;
    std::u16string maxCnt;

    bool operator==(const CriteriaDefaults&) const = default;
};
CriteriaDefaults LoadCriteriaDefaults(std::size_t randomTracksCount, std::size_t trackListCount);

// A change of MaxCnt to more than 99: this message, then the box reads kMaxCountText, selected.
std::optional<Message> MaxCntLimitMessage(std::u16string_view maxCnt);
constexpr std::u16string_view kMaxCountText = u"99";

struct CriteriaOkInputs {
    bool unique = true; // Unique chosen, else Dups
    bool randomFromSelected = false;
    std::size_t selectedCount = 0;
    int discTracks = 0; // numeric value of the track-count readout
    std::u16string_view maxCnt;
};

// What OK does once its question, if any, is answered.
struct CriteriaOutcome {
    int result = 0; // RandomCriteriaResult
    std::optional<int> count; // new RandomCount; unset leaves it
    bool hide = true; // false: the dialog stays open for another choice

    bool operator==(const CriteriaOutcome&) const = default;
};

// The question OK asks first: with unique tracks from a Selected list longer than the disc,
// the duplicates warning (Yes/No); with duplicates and a count above 30, whether to reset it
// to 30 (Yes/No/Cancel).
std::optional<Message> CriteriaOkQuestion(const CriteriaOkInputs& inputs);
// answer is the button pressed on that question; it is not read when there was none.
CriteriaOutcome CriteriaOkOutcome(const CriteriaOkInputs& inputs, int answer);

// Cancel: RandomCriteriaResult 2 and the dialog hidden.
CriteriaOutcome CriteriaCancelOutcome();

} // namespace vantrak
