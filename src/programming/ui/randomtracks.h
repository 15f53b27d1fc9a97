#pragma once

#include "programming/ui/randform.h"

namespace vantrak {

class Music;

// The four buttons that fill RandomTracks: two random orders under the criteria dialog Rand,
// and the two reversed orders. None of them starts or stops play.
class RandomOrders final {
public:
    explicit RandomOrders(Music& music);

    void CompletelyRandom_Click();
    void JumbleSelect_Click();
    void Reverse_Click();
    void RevSelect_Click();

    RandForm& rand() { return m_rand; }

private:
    void showCriteria(bool fromSelected);
    RandomCriteria criteria();
    void makeRandomPlayable();

    Music& m_music;
    RandForm m_rand;
};

} // namespace vantrak
