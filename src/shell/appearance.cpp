/*
 * Turns the appearance options into the colours, fonts and frame outlines of the readouts. The
 * results depend on the arguments and constants alone, and the functions that take a colour number
 * share one range test, so they agree on which numbers name a colour.
 */
#include "shell/appearance.h"

namespace vantrak {

namespace {

// Frames start this far left of and above the readout box and reach just past its right edge.
constexpr double kFrameMarginLeft = 20;
constexpr double kFrameMarginTop = 13;
constexpr double kFrameMarginRight = 3;

// Tests the long itself, before it is narrowed to int or used as an index.
bool namesFrameColor(long n)
{
    return n >= 1 && n <= kFrameColorCount;
}

} // namespace

std::uint32_t FrameColorValue(long n)
{
    // Numbers start at 1 and the array at 0: number 4 reads index 3, red.
    return namesFrameColor(n) ? kFrameColorItems[static_cast<std::size_t>(n - 1)].value : 0;
}

int CheckedFrameColorNumber(long n)
{
    return namesFrameColor(n) ? static_cast<int>(n) : 0;
}

std::uint32_t StartupFrameColor(long n, std::uint32_t current)
{
    return namesFrameColor(n) ? FrameColorValue(n) : current;
}

std::uint32_t FrameDrawColor(bool framesShown, std::uint32_t frameColor)
{
    return framesShown ? frameColor : kBlackBox;
}

TwipsOutline ReadoutFrameOutline(const TwipsRect& readout)
{
    // A readout at left 100, top 50, 300 wide and 40 high gives 80, 37, 403 and 90; the bottom
    // edge has no margin.
    return { readout.left - kFrameMarginLeft, readout.top - kFrameMarginTop,
        readout.left + readout.width + kFrameMarginRight, readout.top + readout.height };
}

std::uint32_t ReadoutBoxColor(bool blackBoxes)
{
    return blackBoxes ? kBlackBox : kGreyBox;
}

ReadoutFont NumericReadoutFont(NumericFont font, bool italicChecked)
{
    if (font == NumericFont::Arial)
        return { QString::fromLatin1(kArialFace), kReadoutPointSize, italicChecked };
    return { QString::fromLatin1(italicChecked ? kDigitalSlantedFace : kDigitalUprightFace),
        kReadoutPointSize, false };
}

ReadoutFont StatusReadoutFont(bool italicChecked)
{
    return { QString::fromLatin1(kArialFace), kReadoutPointSize, italicChecked };
}

} // namespace vantrak
