/*
 * Checks that RandomGenerator gives evenly spread numbers from 0 up to but not including 1, and
 * that its sequence depends only on the seed. Sequences are compared by drawing equal counts from
 * two generators, and a ManualClock stands in for real time where the seed comes from a clock.
 */
#include "platform/clock.h"
#include "platform/randomsource.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace vantrak {
namespace {

// Takes the generator by reference, so a second call carries on where the first stopped.
std::vector<double> draws(RandomGenerator& random, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.next());
    return values;
}

TEST(RandomGenerator, DrawsLieInZeroToOneAndSpreadEvenly)
{
    constexpr int kBuckets = 10;
    constexpr int kDraws = 100000;
    for (std::uint32_t seed : { 1u, 42u, 0xFFFFFFFFu }) {
        SCOPED_TRACE(seed);
        RandomGenerator random;
        random.seed(seed);
        std::array<int, kBuckets> counts {};
        for (double value : draws(random, kDraws)) {
            ASSERT_GE(value, 0.0);
            ASSERT_LT(value, 1.0);
            // The asserts above keep the index in range: 0.97 goes to bucket 9, while 1.0 would
            // index past the end.
            ++counts[static_cast<std::size_t>(value * kBuckets)];
        }
        for (int count : counts) {
            // The expected count is 10000, so each bucket must lie strictly between 9500 and
            // 10500.
            EXPECT_GT(count, kDraws / kBuckets * 95 / 100);
            EXPECT_LT(count, kDraws / kBuckets * 105 / 100);
        }
    }
}

TEST(RandomGenerator, SameSeedRepeatsTheSequence)
{
    RandomGenerator first;
    RandomGenerator second;
    RandomGenerator other;
    first.seed(7);
    second.seed(7);
    other.seed(8);
    const auto expected = draws(first, 50);
    EXPECT_EQ(draws(second, 50), expected);
    EXPECT_NE(draws(other, 50), expected);

    // Seeding again restarts the sequence.
    first.seed(7);
    EXPECT_EQ(draws(first, 50), expected);
}

TEST(RandomGenerator, SeedsFromTheClockOnlyOnce)
{
    ManualClock clock(123456);
    RandomGenerator fromClock;
    fromClock.seedFromClock(clock);
    RandomGenerator seeded;
    seeded.seed(123456);
    EXPECT_EQ(draws(fromClock, 20), draws(seeded, 20));

    // A second seeding from a later clock leaves the running sequence alone.
    clock.advance(1000);
    fromClock.seedFromClock(clock);
    // Compares draws 21 to 40 of both; a reseed would have restarted fromClock.
    EXPECT_EQ(draws(fromClock, 20), draws(seeded, 20));
}

TEST(RandomGenerator, DifferentClockTimesGiveDifferentSequences)
{
    RandomGenerator early;
    RandomGenerator late;
    early.seedFromClock(ManualClock(1000));
    late.seedFromClock(ManualClock(1001));
    EXPECT_NE(draws(early, 20), draws(late, 20));
}

} // namespace
} // namespace vantrak
