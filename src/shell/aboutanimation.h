#pragma once

#include "shell/aboutcredits.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vantrak {

class Clock;
class RandomSource;

// Geometry of the About box, in twips of its client area.
constexpr int kAboutWidth = 7320;
constexpr int kAboutHeight = 2550;
constexpr int kAboutOkLeft = 6000;
constexpr int kAboutOkTop = 1965;
constexpr int kThanksWidth = 2565;
constexpr int kThanksHeight = 1425;
constexpr int kThanksDesignedLeft = 2400;
constexpr int kThanksDesignedTop = 670;

// Timing of the About box's timer.
constexpr int kAboutIdleInterval = 2000;
constexpr int kAboutFastInterval = 75; // from here on the panel shrinks
constexpr int kAboutStopInterval = 5; // below this the animation stops
constexpr int kThanksMinWidth = 35; // and below this width

// Where the panel bounces: it turns back at the box's left edge, 300 twips before its right
// edge, 120 twips below its top and 25 twips above its bottom.
constexpr int kBounceRightMargin = 300;
constexpr int kBounceTop = 120;
constexpr int kBounceBottomMargin = 25;
constexpr int kBounceStep = 170;

// The credits panel's place and size, in whole twips.
struct PanelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PanelRect&) const = default;
};

// The colours 0..15 of the CGA palette, as &HBBGGRR.
std::uint32_t cgaColor(int number);

// The credits animation of the About box as plain state: the box's timer ticks through it, and
// the box shows what each tick changed. Time comes from a Clock, so the whole animation can
// run on a manual clock.
//
// Lifecycle:
//  1. Constructed when the box loads: the panel sits at its load position, hidden; the timer
//     runs at 2000 ms and the ticks change nothing.
//  2. start() (the icon is clicked): the panel shows and bounces, 170 twips a tick; each tick
//     shortens the interval by 75 ms down to 75 ms, then by 1 ms while the panel shrinks.
//  3. stop() (the panel is clicked), or by itself once the interval is below 5 ms or the
//     panel narrower than 35 twips: the panel hides, gets its full size back and a random
//     place for the next start; the icon shows again.
class AboutAnimation final {
public:
    // What one tick did, in the order the box shows it.
    struct Tick {
        enum class Flash { None, ShowP2, Full };
        bool stopped = false; // the animation stopped itself
        std::optional<int> headerColor; // the header was drawn in this palette colour
        Flash flash = Flash::None; // the picture flash
        std::optional<CreditGroup> credits; // the credit group printed
    };

    AboutAnimation(const Clock& clock, RandomSource& random,
        std::span<const CreditLine> credits = CreditLines(),
        PanelRect designed
        = { kThanksDesignedLeft, kThanksDesignedTop, kThanksWidth, kThanksHeight });

    void start();
    void stop();
    // Runs every tick that is due by the clock.
    std::vector<Tick> poll();
    // One tick of the box's timer.
    Tick tick();

    bool bouncing() const { return m_bouncing; }
    const PanelRect& panel() const { return m_panel; }
    int okLeft() const { return m_okLeft; }
    int okTop() const { return m_okTop; }
    int interval() const { return m_interval; }
    std::int64_t nextTickAt() const { return m_nextTickAt; }
    int dx() const { return m_dx; }
    int dy() const { return m_dy; }
    // The next credit line to print, counted from 0.
    int creditIndex() const { return m_creditIndex; }
    bool showsP2() const { return m_showsP2; }
    std::span<const CreditLine> credits() const { return m_credits; }

private:
    void bounceOffEdges();
    int headerColor();

    const Clock& m_clock;
    RandomSource& m_random;
    std::span<const CreditLine> m_credits;
    PanelRect m_panel;
    bool m_bouncing = false;
    int m_dx = kBounceStep;
    int m_dy = kBounceStep;
    int m_okLeft = kAboutOkLeft;
    int m_okTop = kAboutOkTop;
    int m_interval = kAboutIdleInterval;
    std::int64_t m_nextTickAt = 0;
    int m_creditIndex = 0;
    bool m_showsP2 = false;
};

} // namespace vantrak
