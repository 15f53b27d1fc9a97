#include "platform/randomsource.h"

#include "platform/clock.h"

namespace vantrak {

void RandomGenerator::seed(std::uint32_t seed)
{
    m_engine.seed(seed);
}

void RandomGenerator::seedFromClock(const Clock& clock)
{
    // The program seeds once at start; a later call must not restart the sequence.
    if (m_seededFromClock)
        return;
    m_seededFromClock = true;
    m_engine.seed(static_cast<std::uint32_t>(clock.nowMs()));
}

double RandomGenerator::next()
{
    // 53 random bits over 2^53: exactly representable, so 1.0 can never come out (the
    // standard distributions may round up to it).
    constexpr double kTwoTo26 = 67108864.0;
    constexpr double kTwoTo53 = 9007199254740992.0;
    const std::uint32_t high = m_engine() >> 5; // 27 bits
    const std::uint32_t low = m_engine() >> 6; // 26 bits
    return (high * kTwoTo26 + low) / kTwoTo53;
}

} // namespace vantrak
