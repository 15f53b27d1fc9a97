#pragma once

#include "player/devicesteps.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace vantrak {

// The track the Change Track dialog's text names, when it lies between 1 and the number the
// track-count readout shows; text that is not a number counts as 0 and is refused.
std::optional<int> ChosenTrack(QStringView whereText, QStringView readOutText);

// "You must pick a track from between 1 and 10!" for a readout showing "10".
QString TrackRefusalMessage(QStringView readOutText);

// Positioning the disc at the start of a track. A playing disc is sent there with a seek and
// plays on from there to the end of the disc; a halted one is moved by a seek, or with seek
// burst by a play-and-stop burst, after which the readouts are refreshed at once.
struct GoToTrackPlan {
    DevicePlan steps;
    bool refreshReadouts = false;
};
GoToTrackPlan PlanGoToTrack(int track, bool playing, bool seekBurstOn);

} // namespace vantrak
