/*
 * Reads steady_clock, so setting the system's time cannot make it jump.
 */
#include "platform/clock.h"

#include <chrono>

namespace vantrak {

std::int64_t SystemClock::nowMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace vantrak
