#pragma once

#include "platform/simulateddrive.h"
#include "platform/ui/picturestrip.h"
#include "support/windowrig.h"

#include <gtest/gtest.h>

namespace vantrak {

// The real main window on a simulated drive, as the player's tests start it: on a disc of
// eight tracks unless a test gives its own.
class MusicTest : public ::testing::Test, public WindowRig {
public:
    // Eight tracks: 3:20, 4:05, 5:10, 2:48, 6:01, 3:00, 4:30, 2:15.
    static DiscContents eightTracks()
    {
        return *parseSimulatedDisc("3:20.50 4:05 5:10.12 2:48 6:01 3:00 4:30 2:15");
    }

    MusicTest() { standardDisc = eightTracks(); }
};

} // namespace vantrak
