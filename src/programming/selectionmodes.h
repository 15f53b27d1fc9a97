#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vantrak {

// PlayMode: the selection mode last chosen.
constexpr int kPlayModeNone = 0; // until the window has loaded
constexpr int kPlayModeSpecific = 1;
constexpr int kPlayModeAllTracks = 2; // set by Select All
constexpr int kPlayModeRange = 3;
constexpr int kPlayModeRandom = 4;

// The captions of PlaySelected, one for each list it can play.
constexpr std::u16string_view kPlaySpecificCaption = u"&Play Specific Tracks";
constexpr std::u16string_view kPlayRangeCaption = u"&Play Track Range";
constexpr std::u16string_view kPlayRandomCaption = u"&Play Random Tracks";

constexpr std::u16string_view kSpecificListCaption = u"Specific Selected Tracks:";
constexpr std::u16string_view kRandomListCaption = u"Random Track Order:";

// The mode options that stay selected; Select All acts as a command and leaves Specific.
// PlaySelected plays the list of one of them: choosing an option arms it for that option's
// list, and the reversed orders arm it for the random list.
enum class SelectionOption { Specific, TrackRange, Random };

// PlaySelected's caption when it plays the list of `option`.
std::u16string_view PlayButtonCaption(SelectionOption option);

// What a mode option's click does to the selection area. Lists keep their content and play
// is neither started nor stopped.
struct ModeLayout {
    int playMode = kPlayModeSpecific;
    bool trackListShown = false; // TrackList and its label TL
    bool selectedShown = false;
    bool listLabelShown = false; // S
    std::u16string_view listLabelCaption; // only when shown
    bool randomTracksShown = false; // shown and enabled together
    bool discGeneratorsShown = false; // CompletelyRandom and Reverse, shown and enabled
    bool selectedGeneratorsShown = false; // JumbleSelect and RevSelect
    bool selectedGeneratorsEnabled = false;
    bool rangeBoxesShown = false; // FromTrack, ToTrack, Label1, Label2
    SelectionOption playButton = SelectionOption::Specific; // the list PlaySelected plays
    bool enablePlaySelected = false; // false: left as it is
    bool clearRandomProgramme = false; // false: left as it is
};

// selectedCount is the number of Selected entries (the jumble buttons need at least one).
ModeLayout LayoutFor(SelectionOption option, std::size_t selectedCount);

// The option that goes with a PlayMode of 1, 3 or 4.
std::optional<SelectionOption> OptionForPlayMode(int playMode);

} // namespace vantrak
