#pragma once

namespace vantrak {

// The cassette lengths the fit check measures against.
enum class TapeLength { Thirty, FortyFive, Sixty };

} // namespace vantrak
