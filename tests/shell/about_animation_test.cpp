/*
 * Runs the about box animation on a manual clock and checks its motion, speed, drawing and end.
 * The animation has no timer of its own: a test sets the clock to nextTickAt, and poll carries out
 * the ticks that are due and returns them. After start the interval shrinks tick by tick, then the
 * panel shrinks too, until the animation stops by itself and goes back to idling. Random choices
 * come from a generator with a fixed seed.
 */
#include "platform/clock.h"
#include "platform/randomsource.h"
#include "shell/aboutanimation.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace vantrak {
namespace {

// One tick with the panel on both sides of it. The interval is the one before the tick, because
// the tick itself changes it.
struct Step {
    PanelRect before;
    PanelRect after;
    int intervalBefore;
    AboutAnimation::Tick tick;
};

// Runs the timer on the manual clock, tick by tick, until the animation stops by itself.
std::vector<Step> runToStop(ManualClock& clock, AboutAnimation& animation)
{
    std::vector<Step> steps;
    // The limit ends the loop should the animation never stop by itself; a normal run takes 73
    // ticks.
    while (animation.bouncing() && steps.size() < 1000) {
        // Moves exactly to the next due time, so poll has one tick to carry out and none is merged
        // with another.
        clock.set(animation.nextTickAt());
        // Both values have to be read before poll, which moves the panel and shortens the
        // interval.
        const PanelRect before = animation.panel();
        const int interval = animation.interval();
        const auto ticks = animation.poll();
        EXPECT_EQ(ticks.size(), 1u);
        // EXPECT_EQ only notes the failure and goes on, and front() must not be called on an empty
        // vector.
        if (ticks.empty())
            break;
        steps.push_back({ before, animation.panel(), interval, ticks.front() });
    }
    return steps;
}

class AboutAnimationTest : public testing::Test {
protected:
    // The same seed for every test makes the random places and colours repeat from run to run.
    void SetUp() override { m_random.seed(20240601); }
    ManualClock m_clock;
    RandomGenerator m_random;
};

TEST_F(AboutAnimationTest, IdlesUntilTheIconIsClicked)
{
    AboutAnimation animation(m_clock, m_random);
    EXPECT_EQ(animation.panel(), (PanelRect { 2, kThanksDesignedTop - 175, 2565, 1425 }));
    EXPECT_FALSE(animation.bouncing());

    // One millisecond before the first tick is due at 2000.
    m_clock.set(1999);
    EXPECT_TRUE(animation.poll().empty());
    // Jumps over several ticks at once: those of 2000, 4000 and 6000 are all made up by a single
    // poll, and the next is due at 8000.
    m_clock.set(6000);
    const auto ticks = animation.poll();
    ASSERT_EQ(ticks.size(), 3u);
    for (const auto& tick : ticks) {
        EXPECT_FALSE(tick.headerColor.has_value());
        EXPECT_FALSE(tick.credits.has_value());
    }
    EXPECT_EQ(animation.interval(), 2000);
    EXPECT_EQ(animation.nextTickAt(), 8000);
}

TEST_F(AboutAnimationTest, SpeedsUpShrinksAndStopsBelowFiveMilliseconds)
{
    AboutAnimation animation(m_clock, m_random);
    animation.start();
    const std::vector<Step> steps = runToStop(m_clock, animation);

    // 26 ticks take 75 ms off the 2000 ms interval; then each of 46 ticks takes 1 ms off and
    // shrinks the panel, until the interval reads 4 and the next tick stops.
    ASSERT_EQ(steps.size(), 26u + 46u + 1u);
    // Index 25 is the 26th tick, the last at full size. The one after it is the first to shrink
    // the panel: 2565 - 50 = 2515 wide and 1425 - 24 = 1401 high.
    EXPECT_EQ(steps[25].after.width, 2565);
    EXPECT_EQ(steps[26].after.width, 2515);
    EXPECT_EQ(steps[26].after.height, 1401);
    // 2000 - 26 * 75 = 50, and 46 ticks of 1 ms leave 4. The tick that finds 4 does not move the
    // panel on but stops.
    EXPECT_EQ(steps.back().intervalBefore, 4);
    EXPECT_TRUE(steps.back().tick.stopped);

    EXPECT_FALSE(animation.bouncing());
    // Stopping gives the panel its full size back and puts it at a random place, so only bounds
    // can be checked for left and top.
    const PanelRect rest = animation.panel();
    EXPECT_EQ(rest.width, 2565);
    EXPECT_EQ(rest.height, 1425);
    EXPECT_GE(rest.left, 1);
    EXPECT_LE(rest.left, 3200);
    EXPECT_GE(rest.top, 15);
    EXPECT_LE(rest.top, 1039);

    // The idle tick after the stop slows the timer down again.
    m_clock.set(animation.nextTickAt());
    animation.poll();
    EXPECT_EQ(animation.interval(), 2000);
}

TEST_F(AboutAnimationTest, StopsWhenThePanelIsNarrowerThan35Twips)
{
    // A panel 1000 twips wide, so that the width ends the run long before the interval does.
    AboutAnimation animation(m_clock, m_random, CreditLines(), { 0, 670, 1000, 1425 });
    animation.start();
    const std::vector<Step> steps = runToStop(m_clock, animation);
    ASSERT_FALSE(steps.empty());
    // Twenty shrinking ticks take 1000 twips down to 0 while the interval is still 31 ms.
    EXPECT_TRUE(steps.back().tick.stopped);
    // The first shrinking tick finds 50 ms and the twentieth 50 - 19 = 31. That same tick brings
    // the width to 0 and stops, so no extra tick follows as it does in the test above.
    EXPECT_EQ(steps.back().intervalBefore, 31);
    EXPECT_EQ(steps.size(), 26u + 20u);
    // The width after the stop is the standard one, not the 1000 given at the start.
    EXPECT_EQ(animation.panel().width, 2565);
}

TEST_F(AboutAnimationTest, BouncesInsideTheBox)
{
    // The generator is not seeded again between runs, so each run goes on in the random sequence
    // and gets another starting place.
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        AboutAnimation animation(m_clock, m_random);
        if (run > 0)
            animation.stop(); // a random place, as after an earlier run
        animation.start();
        for (const Step& s : runToStop(m_clock, animation)) {
            // The stopping tick puts the panel at a random place, which is no bounce and follows
            // none of the rules below.
            if (s.tick.stopped)
                continue;
            const PanelRect& b = s.before;
            const PanelRect& a = s.after;
            // A panel found beyond an edge before the tick has to move back towards the box during
            // that same tick.
            if (b.left < 0) {
                EXPECT_GT(a.left, b.left);
            }
            if (b.left + b.width > kAboutWidth - 300) {
                EXPECT_LT(a.left, b.left);
            }
            if (b.top < 120) {
                EXPECT_GT(a.top, b.top);
            }
            if (b.top + b.height > kAboutHeight - 25) {
                EXPECT_LT(a.top, b.top);
            }
            // It never leaves the box by more than one step.
            EXPECT_GE(a.left, -kBounceStep);
            EXPECT_LE(a.left + a.width, kAboutWidth - 300 + kBounceStep);
            EXPECT_GE(a.top, 120 - kBounceStep);
            EXPECT_LE(a.top + a.height, kAboutHeight - 25 + kBounceStep);
        }
    }
}

TEST_F(AboutAnimationTest, TurnsBackAtEachEdgeOnTheFirstTick)
{
    struct Case {
        const char* name;
        int designedTop; // the panel loads 175 twips above it
        int top; // after the first tick
    };
    // The starting tops are 190 - 175 = 15, 670 - 175 = 495 and 1375 - 175 = 1200. The first lies
    // above the bound of 120, so the panel goes down to 185; the last reaches too low, so it goes
    // up to 1030.
    const Case cases[] = {
        { "above the top bound moves down", 190, 15 + 170 },
        { "free moves down", 670, 495 + 170 },
        { "below the bottom bound moves up", 1375, 1200 - 170 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AboutAnimation animation(
            m_clock, m_random, CreditLines(), { 0, c.designedTop, 2565, 1425 });
        animation.start();
        m_clock.set(animation.nextTickAt());
        animation.poll();
        EXPECT_EQ(animation.panel().top, c.top);
        EXPECT_EQ(animation.panel().left, 2 + 170);
        // And the next tick does not flip it back across the edge.
        m_clock.set(animation.nextTickAt());
        animation.poll();
        // The second step must equal the first in size and direction. For the first case 185 - 15
        // = 170, so the panel has to go on to 355.
        EXPECT_EQ(animation.panel().top - c.top, c.top - (c.designedTop - 175));
    }
}

TEST_F(AboutAnimationTest, OkWalksAwayAndComesBack)
{
    AboutAnimation animation(m_clock, m_random);
    animation.start();
    std::vector<std::pair<int, int>> positions;
    // 29 positions on the way to the left and two more on the way up.
    for (int i = 0; i < 31; ++i) {
        m_clock.set(animation.nextTickAt());
        animation.poll();
        positions.emplace_back(animation.okLeft(), animation.okTop());
    }
    EXPECT_EQ(positions[0], std::make_pair(5800, 1965));
    // From 5800 to 200 in 28 ticks is 200 twips a tick. Then left stays and top falls by 55 a
    // tick: 1965, 1910, 1855.
    EXPECT_EQ(positions[28], std::make_pair(200, 1965));
    EXPECT_EQ(positions[29], std::make_pair(200, 1910));
    EXPECT_EQ(positions[30], std::make_pair(200, 1855));

    animation.stop();
    // stop is followed by one idle tick before the button is looked at again; by then it must be
    // back at its designed place.
    m_clock.set(animation.nextTickAt());
    animation.poll();
    EXPECT_EQ(animation.okLeft(), kAboutOkLeft);
    EXPECT_EQ(animation.okTop(), kAboutOkTop);
}

TEST_F(AboutAnimationTest, DrawsHeaderFlashAndCreditsWhileThePanelIsTall)
{
    AboutAnimation animation(m_clock, m_random);
    animation.start();
    const std::vector<Step> steps = runToStop(m_clock, animation);
    int expectedFirst = 0;
    bool first = true;
    for (const Step& s : steps) {
        if (s.tick.stopped)
            continue;
        // The height after the tick decides: below 500 twips there is no header, no flash and no
        // credits.
        const bool drawn = s.after.height >= 500;
        EXPECT_EQ(s.tick.headerColor.has_value(), drawn);
        EXPECT_EQ(s.tick.credits.has_value(), drawn);
        if (!drawn) {
            EXPECT_EQ(s.tick.flash, AboutAnimation::Tick::Flash::None);
            continue;
        }
        // The first tick that draws shows P2, and each later one that draws gives the full flash.
        EXPECT_EQ(s.tick.flash,
            first ? AboutAnimation::Tick::Flash::ShowP2 : AboutAnimation::Tick::Flash::Full);
        first = false;
        // The groups follow each other through the table and start over after its end.
        EXPECT_EQ(s.tick.credits->first, expectedFirst);
        EXPECT_LE(s.tick.credits->count, kMaxCreditGroupLines);
        // Taken from the tick itself, so the check holds across the wrap at the end of the table
        // without knowing its size.
        expectedFirst = s.tick.credits->next;
    }
    // Fails if no tick drew anything, in which case the checks in the loop would have passed
    // without testing the drawing.
    EXPECT_FALSE(first);
}

TEST_F(AboutAnimationTest, HeaderColourIsNeverLightGreyGreenOrCyan)
{
    std::set<int> seen;
    // Enough runs for each of the twelve allowed colours to turn up, as the set below has to match
    // exactly: one missing fails just like one too many.
    for (int run = 0; run < 40; ++run) {
        AboutAnimation animation(m_clock, m_random);
        animation.start();
        for (const Step& s : runToStop(m_clock, animation)) {
            if (s.tick.headerColor)
                seen.insert(*s.tick.headerColor);
        }
    }
    EXPECT_EQ(seen, (std::set<int> { 1, 2, 3, 4, 5, 6, 8, 9, 12, 13, 14, 15 }));
    EXPECT_EQ(cgaColor(7), 0xAAAAAAu);
    EXPECT_EQ(cgaColor(12), 0x5555FFu); // light red: red in the low byte
}

} // namespace
} // namespace vantrak
