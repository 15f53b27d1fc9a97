#include "player/gototrack.h"

#include "platform/val.h"

#include <string_view>

namespace vantrak {

namespace {

double valueOf(QStringView text)
{
    return Val(std::u16string_view(text.utf16(), text.size()));
}

} // namespace

std::optional<int> ChosenTrack(QStringView whereText, QStringView readOutText)
{
    const double track = valueOf(whereText);
    if (track < 1 || track > valueOf(readOutText))
        return std::nullopt;
    return static_cast<int>(track);
}

QString TrackRefusalMessage(QStringView readOutText)
{
    return QStringLiteral("You must pick a track from between 1 and %1!").arg(readOutText);
}

GoToTrackPlan PlanGoToTrack(int track, bool playing, bool seekBurstOn)
{
    GoToTrackPlan plan;
    plan.steps.push_back(DeviceStep::From(track));
    if (!playing && seekBurstOn) {
        plan.steps.push_back(DeviceStep::Issue(DeviceCommand::Play));
        plan.steps.push_back(DeviceStep::Issue(DeviceCommand::Stop));
        plan.refreshReadouts = true;
    } else {
        plan.steps.push_back(DeviceStep::To(track));
        plan.steps.push_back(DeviceStep::Issue(DeviceCommand::Seek));
        // A seek keeps the end the disc was playing towards: a programme entry's next track
        // start, which may lie before the target, or a range's end. Change Track leaves those
        // behind, so play on from the track to the end of the disc.
        if (playing)
            plan.steps.push_back(DeviceStep::Issue(DeviceCommand::Play));
    }
    return plan;
}

} // namespace vantrak
