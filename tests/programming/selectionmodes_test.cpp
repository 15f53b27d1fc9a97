/*
 * Checks how the window is laid out for each way of choosing tracks, by calling LayoutFor with an
 * option and a count of selected entries and reading the flags it returns. It also checks that
 * options and play modes map onto each other.
 */
#include "programming/selectionmodes.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(SelectionModes, RangeModeShowsNoListAndTheRangeBoxes)
{
    const ModeLayout range = LayoutFor(SelectionOption::TrackRange, 3);
    EXPECT_FALSE(range.trackListShown);
    EXPECT_FALSE(range.selectedShown);
    EXPECT_FALSE(range.randomTracksShown);
    EXPECT_FALSE(range.listLabelShown);
    EXPECT_TRUE(range.rangeBoxesShown);
}

TEST(SelectionModes, RandomListLiesOverTheSelectedList)
{
    const ModeLayout random = LayoutFor(SelectionOption::Random, 3);
    // Both lists are shown together in this mode, so hiding Selected when the random list appears
    // would fail here.
    EXPECT_TRUE(random.selectedShown);
    EXPECT_TRUE(random.randomTracksShown);
    EXPECT_FALSE(random.trackListShown);
    EXPECT_EQ(random.listLabelCaption, u"Random Track Order:");
}

TEST(SelectionModes, JumbleButtonsNeedASelection)
{
    // Zero and one lie on either side of the limit: the buttons stay visible for both, and only
    // their enabled state follows the count.
    for (std::size_t selected : { 0u, 1u }) {
        SCOPED_TRACE(selected);
        const ModeLayout random = LayoutFor(SelectionOption::Random, selected);
        EXPECT_TRUE(random.selectedGeneratorsShown);
        EXPECT_EQ(random.selectedGeneratorsEnabled, selected > 0);
    }
}

TEST(SelectionModes, OnlySpecificClearsTheRandomProgrammeAndOnlyItLeavesPlayEnabledAlone)
{
    struct Case {
        SelectionOption option;
        int playMode;
        bool clearsRandom;
        bool enablesPlay;
    };
    const Case cases[] = {
        { SelectionOption::Specific, kPlayModeSpecific, true, false },
        { SelectionOption::TrackRange, kPlayModeRange, false, true },
        { SelectionOption::Random, kPlayModeRandom, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playMode);
        const ModeLayout layout = LayoutFor(c.option, 2);
        EXPECT_EQ(layout.playMode, c.playMode);
        EXPECT_EQ(layout.clearRandomProgramme, c.clearsRandom);
        EXPECT_EQ(layout.enablePlaySelected, c.enablesPlay);
        EXPECT_EQ(OptionForPlayMode(c.playMode), c.option);
    }
    // These modes have no option behind them, so a caller must handle an empty result.
    EXPECT_EQ(OptionForPlayMode(kPlayModeNone), std::nullopt);
    EXPECT_EQ(OptionForPlayMode(kPlayModeAllTracks), std::nullopt);
}

} // namespace
} // namespace vantrak
