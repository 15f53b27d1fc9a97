/*
 * Holds the credits table and cuts it into the groups that are shown together. nextCreditGroup()
 * counts lines from a given index and also returns where the following group starts, so a caller
 * walks the table by passing that index back in and comes round to 0 after the last line. The
 * position is the caller's to keep.
 */
#include "shell/aboutcredits.h"

#include <array>

namespace vantrak {

namespace {

// The libraries, fonts and tools Vantrak stands on, and its users. Each line fits the panel's
// width in 9-point type.
constexpr std::array<CreditLine, 34> kCredits { {
    { "Vantrak 2.0", true, false },
    { "a CD player for", false, false },
    { "the Linux desktop", false, true },

    { "Qt 6", true, false },
    { "windows and sound;", false, false },
    { "PulseAudio and", false, false },
    { "PipeWire play it", false, true },

    { "libcdio", true, false },
    { "GNU Compact Disc", false, false },
    { "Input and Control", false, true },

    { "libcdio-paranoia", true, false },
    { "careful reads, after", false, false },
    { "Xiph.Org's cdparanoia", false, true },

    { "DSEG7 Classic", true, false },
    { "the digital readouts,", false, false },
    { "a font by keshikan", false, true },

    { "Liberation Sans", true, false },
    { "Red Hat's font,", false, false },
    { "standing in for Arial", false, true },

    { "GoogleTest", true, false },
    { "and Google Benchmark", false, false },
    { "keep it honest", false, true },

    { "CMake, Ninja, GCC", true, false },
    { "and clang-format", false, false },
    { "build it", false, true },

    { "XCB, EWMH, ICCCM", true, false },
    { "X.Org, freedesktop", false, false },
    { "find your mixer", false, true },

    { "Debian", true, false },
    { "the system it", false, false },
    { "is made for", false, true },

    { "And thank YOU for", false, false },
    { "playing your CDs", false, false },
    { "with Vantrak!", false, true },
} };

} // namespace

std::span<const CreditLine> CreditLines()
{
    // The span refers to a constant table that lives as long as the program, so it can be kept.
    return kCredits;
}

CreditGroup nextCreditGroup(std::span<const CreditLine> lines, int first)
{
    const int size = static_cast<int>(lines.size());
    CreditGroup group { first, 0, first };
    // An index outside the table, or an empty table, gives an empty group whose next is 0, so the
    // walk starts again at the top.
    if (first < 0 || first >= size)
        return { 0, 0, 0 };
    int line = first;
    while (line < size) {
        // A fourth line is taken only if it ends the group. Five lines of which only the last ends
        // a group give three lines, then two.
        if (group.count == kMaxCreditGroupLines - 1 && !lines[line].endsGroup)
            break;
        ++group.count;
        if (lines[line++].endsGroup)
            break;
    }
    // After the final line, index 33, line is 34, the size of the table, so the walk wraps to 0.
    group.next = line < size ? line : 0;
    return group;
}

} // namespace vantrak
