/*
 * Advances the credits panel one timer tick at a time and reports what each tick changed. poll()
 * runs tick() for each deadline that has passed, and tick() turns the panel at the edges, shortens
 * its own interval, moves the panel and OK, and picks colour, flash and credits while the panel is
 * tall enough. start() and stop() switch the bouncing state, but the interval and the place of OK
 * are put back by the next idle tick.
 */
#include "shell/aboutanimation.h"

#include "platform/clock.h"
#include "platform/randomsource.h"

#include <array>
#include <cstdlib>

namespace vantrak {

namespace {

constexpr int kLoadLeft = 2;
constexpr int kLoadRaise = 175;
constexpr int kShrinkWidth = 50;
constexpr int kShrinkHeight = 24;
constexpr int kMinShrinkHeight = 25;
// The left of OK goes from 6000 to 200 in 29 ticks; only then does its top begin to fall by 55 a
// tick.
constexpr int kOkStepLeft = 200;
constexpr int kOkStepUp = 55;
constexpr int kOkMinLeft = 300;
constexpr int kOkMinTop = 100;
constexpr int kHeaderMinHeight = 500;

int randomBelow(RandomSource& random, int span, int offset)
{
    // The cast drops the fraction: with next() at 0.5, span 15 and offset 1 give 8.5, so 8.
    return static_cast<int>(span * random.next() + offset);
}

} // namespace

std::uint32_t cgaColor(int number)
{
    // Red in the low byte.
    static constexpr std::array<std::uint32_t, 16> kPalette = {
        0x000000,
        0xAA0000,
        0x00AA00,
        0xAAAA00,
        0x0000AA,
        0xAA00AA,
        0x0055AA,
        0xAAAAAA,
        0x555555,
        0xFF5555,
        0x55FF55,
        0xFFFF55,
        0x5555FF,
        0xFF55FF,
        0x55FFFF,
        0xFFFFFF,
    };
    return number >= 0 && number < 16 ? kPalette[static_cast<std::size_t>(number)] : 0;
}

AboutAnimation::AboutAnimation(const Clock& clock, RandomSource& random,
    std::span<const CreditLine> credits, PanelRect designed)
    : m_clock(clock)
    , m_random(random)
    , m_credits(credits)
    , m_panel { kLoadLeft, designed.top - kLoadRaise, designed.width, designed.height }
    , m_nextTickAt(clock.nowMs() + kAboutIdleInterval)
{
}

void AboutAnimation::start()
{
    m_dx = kBounceStep;
    m_dy = kBounceStep;
    m_bouncing = true;
}

void AboutAnimation::stop()
{
    m_bouncing = false;
    m_panel.width = kThanksWidth;
    m_panel.height = kThanksHeight;
    // With next() from 0 to below 1, left is at most 3200, and 3200 + 2565 = 5765 lies inside the
    // right turning point of 7020. The top can be less than kBounceTop; bounceOffEdges then sends
    // the panel down.
    m_panel.left = randomBelow(m_random, 3200, 1);
    m_panel.top = randomBelow(m_random, 1025, 15);
}

std::vector<AboutAnimation::Tick> AboutAnimation::poll()
{
    std::vector<Tick> ticks;
    // Overdue ticks are caught up one by one, each setting the interval to the next. With a start
    // before the first tick, the tick at 2000 leaves 1925, so the next is due at 3925.
    while (m_clock.nowMs() >= m_nextTickAt) {
        const std::int64_t at = m_nextTickAt;
        ticks.push_back(tick());
        // Like any timer whose interval is changed, the next tick counts from this one.
        m_nextTickAt = at + m_interval;
    }
    return ticks;
}

void AboutAnimation::bounceOffEdges()
{
    // Each edge sends the panel back inside: a panel that starts beyond an edge moves in
    // instead of flipping back and forth across it.
    if (m_panel.left < 0)
        m_dx = std::abs(m_dx);
    else if (m_panel.left + m_panel.width > kAboutWidth - kBounceRightMargin)
        m_dx = -std::abs(m_dx);
    if (m_panel.top < kBounceTop)
        m_dy = std::abs(m_dy);
    else if (m_panel.top + m_panel.height > kAboutHeight - kBounceBottomMargin)
        m_dy = -std::abs(m_dy);
}

int AboutAnimation::headerColor()
{
    // Light grey, light green and light cyan do not read on the green header.
    int color = 0;
    do {
        color = randomBelow(m_random, 15, 1);
    } while (color == 7 || color == 10 || color == 11);
    return color;
}

AboutAnimation::Tick AboutAnimation::tick()
{
    Tick result;
    if (!m_bouncing) {
        m_okLeft = kAboutOkLeft;
        m_okTop = kAboutOkTop;
        m_interval = kAboutIdleInterval;
        return result;
    }

    // The direction is settled before the move, so the panel can pass an edge by up to one step
    // before it turns.
    bounceOffEdges();
    if (m_interval < kAboutStopInterval) {
        stop();
        result.stopped = true;
        return result;
    }
    // From 2000 the long steps end at 50, since 125 - 75 = 50. After 46 short steps the interval
    // is 4 and a panel of full width is down to 265, so the interval test ends such a run before
    // the width test.
    if (m_interval > kAboutFastInterval) {
        m_interval -= kAboutFastInterval;
    } else {
        m_interval -= 1;
        m_panel.width -= kShrinkWidth;
        if (m_panel.width < kThanksMinWidth) {
            stop();
            result.stopped = true;
            return result;
        }
        if (m_panel.height > kMinShrinkHeight)
            m_panel.height -= kShrinkHeight;
    }

    m_panel.left += m_dx;
    m_panel.top += m_dy;

    // OK walks away: left along the bottom, then up and out of the box.
    if (m_okLeft > kOkMinLeft && m_okTop > kOkMinTop)
        m_okLeft -= kOkStepLeft;
    else
        m_okTop -= kOkStepUp;

    // From 1425, 39 shrinking steps leave 489; from then on ticks still move things but report no
    // colour, flash or credits.
    if (m_panel.height < kHeaderMinHeight)
        return result;

    result.headerColor = headerColor();
    // stop() does not clear m_showsP2, so ShowP2 is reported once in the object's life and Full
    // after that.
    if (m_showsP2) {
        result.flash = Tick::Flash::Full;
    } else {
        result.flash = Tick::Flash::ShowP2;
        m_showsP2 = true;
    }

    const CreditGroup group = nextCreditGroup(m_credits, m_creditIndex);
    // The index survives stop(), so the next start goes on with the group after the last one
    // printed.
    m_creditIndex = group.next;
    result.credits = group;
    return result;
}

} // namespace vantrak
