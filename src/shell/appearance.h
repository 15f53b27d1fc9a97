#pragma once

#include "platform/twipsrect.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vantrak {

// Colours are &HBBGGRR (red in the low byte). &H80000005 is the system's window colour,
// resolved when the frame is drawn.
constexpr std::uint32_t kSystemWindowColorValue = 0x80000005u;
constexpr std::uint32_t kBlackBox = 0x000000;
constexpr std::uint32_t kGreyBox = 0x808080;
constexpr std::uint32_t kReadoutTextColor = 0xFFFF00; // cyan

constexpr int kFrameColorCount = 10;

// One item of the Frame Colors menu: its number in "Colors"/"Frames", name, caption and colour.
struct FrameColorItem {
    int number;
    const char* name;
    const char* caption;
    std::uint32_t value;
};

inline constexpr std::array<FrameColorItem, kFrameColorCount> kFrameColorItems { {
    { 1, "DoWhite", "&White", kSystemWindowColorValue },
    { 2, "DoLtBlue", "&Lt. Blue", 0xFFFF00 },
    { 3, "DoDkBlue", "&Dk. Blue", 0xC00000 },
    { 4, "DoRed", "&Red", 0x0000FF },
    { 5, "DoYellow", "&Yellow", 0x00FFFF },
    { 6, "DoGreen", "Lt. &Green", 0x00FF00 },
    { 7, "DoDkGreen", "Dk. Gree&n", 0x008000 },
    { 8, "DoMagenta", "&Magenta", 0xFF00FF },
    { 9, "DoLtGray", "L&t. Gray", 0xC0C0C0 },
    { 10, "DoDkGrey", "Dk. Gr&ay", 0x808080 },
} };

// The colour of frame colour number n; 0 (black) for a number outside 1..10.
std::uint32_t FrameColorValue(long n);
// The number a colour choice leaves checked and saves: n itself, or 0 (none) outside 1..10.
int CheckedFrameColorNumber(long n);
// FrameColor after start-up has read colour number n: the colour of n, or the colour it
// already held when n names none.
std::uint32_t StartupFrameColor(long n, std::uint32_t current);

// What DrawReadoutFrames draws around one readout: frames are hidden by drawing them in the
// panel's black.
std::uint32_t FrameDrawColor(bool framesShown, std::uint32_t frameColor);

struct TwipsOutline {
    double x1;
    double y1;
    double x2;
    double y2;
};
// The frame's rectangle around a readout, a little wider than the box on the left and top.
TwipsOutline ReadoutFrameOutline(const TwipsRect& readout);

std::uint32_t ReadoutBoxColor(bool blackBoxes);

// Faces by the names the program asks the font system for.
inline constexpr char kArialFace[] = "Arial";
inline constexpr char kDigitalUprightFace[] = "TRAKVAN0";
inline constexpr char kDigitalSlantedFace[] = "TRAKVANi";
constexpr int kReadoutPointSize = 17;

enum class NumericFont { Arial, Digital };

struct ReadoutFont {
    QString face;
    int pointSize;
    bool italic;
};
// The font of the three numeric readouts. The digital face has a slanted cut of its own, so
// italic picks that face and leaves the italic style off; Arial is slanted by the style.
ReadoutFont NumericReadoutFont(NumericFont font, bool italicChecked);
// Status is always Arial and follows the italic option through its style.
ReadoutFont StatusReadoutFont(bool italicChecked);

} // namespace vantrak
