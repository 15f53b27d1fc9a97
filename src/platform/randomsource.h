#pragma once

#include <cstdint>
#include <random>

namespace vantrak {

class Clock;

// Uniform numbers in [0, 1). The program seeds it once from the clock; tests seed it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

class RandomGenerator final : public RandomSource {
public:
    void seed(std::uint32_t seed);
    // Only the first call seeds; later ones leave the sequence alone.
    void seedFromClock(const Clock& clock);
    double next() override;

private:
    std::mt19937 m_engine { 1 };
    bool m_seededFromClock = false;
};

} // namespace vantrak
