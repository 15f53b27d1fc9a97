/*
 * Maps a selection option to the layout and caption that go with it, and a PlayMode back to its
 * option. The functions keep no state and touch no widgets: LayoutFor returns a description for
 * the caller to apply. The playMode values it hands out are the ones OptionForPlayMode accepts, so
 * a new option needs a case in both.
 */
#include "programming/selectionmodes.h"

namespace vantrak {

ModeLayout LayoutFor(SelectionOption option, std::size_t selectedCount)
{
    // The defaults hide everything, so each case names only what it shows or turns on.
    ModeLayout layout;
    switch (option) {
    case SelectionOption::Specific:
        layout.playMode = kPlayModeSpecific;
        layout.trackListShown = true;
        layout.selectedShown = true;
        layout.listLabelShown = true;
        layout.listLabelCaption = kSpecificListCaption;
        layout.playButton = SelectionOption::Specific;
        // PlanHandOver picks its list by the random programme flag; once that is cleared, the
        // look-ahead follows Selected.
        layout.clearRandomProgramme = true;
        break;
    case SelectionOption::TrackRange:
        layout.playMode = kPlayModeRange;
        layout.rangeBoxesShown = true;
        layout.playButton = SelectionOption::TrackRange;
        layout.enablePlaySelected = true;
        break;
    case SelectionOption::Random:
        layout.playMode = kPlayModeRandom;
        // Selected stays shown underneath; RandomTracks lies in front of it.
        layout.selectedShown = true;
        layout.listLabelShown = true;
        layout.listLabelCaption = kRandomListCaption;
        layout.randomTracksShown = true;
        layout.discGeneratorsShown = true;
        layout.selectedGeneratorsShown = true;
        layout.selectedGeneratorsEnabled = selectedCount > 0;
        layout.playButton = SelectionOption::Random;
        layout.enablePlaySelected = true;
        break;
    }
    return layout;
}

std::u16string_view PlayButtonCaption(SelectionOption option)
{
    switch (option) {
    case SelectionOption::Specific:
        return kPlaySpecificCaption;
    case SelectionOption::TrackRange:
        return kPlayRangeCaption;
    case SelectionOption::Random:
        break;
    }
    return kPlayRandomCaption;
}

std::optional<SelectionOption> OptionForPlayMode(int playMode)
{
    switch (playMode) {
    case kPlayModeSpecific:
        return SelectionOption::Specific;
    case kPlayModeRange:
        return SelectionOption::TrackRange;
    case kPlayModeRandom:
        return SelectionOption::Random;
    // kPlayModeAllTracks ends here, and SelectAllQuestion relies on that to skip its question.
    default:
        return std::nullopt;
    }
}

} // namespace vantrak
