#include "programming/sequencer.h"

#include "platform/cddevice.h"
#include "platform/val.h"
#include "programming/selectionmodes.h"
#include "programming/tracklines.h"
#include "programming/valrounded.h"

#include <algorithm>

namespace vantrak {

namespace {

TransportSet buttonsForEntry(int index, int count)
{
    const bool first = index == 0;
    const bool last = index == count - 1;
    // Play is off while an entry plays; Pause, Stop and Eject stay on.
    return { !first, !last, false, true, true, true };
}

void planProgramme(const SequencerContext& context, ProgrammeList which, SequencerPlan& plan)
{
    const auto list = which == ProgrammeList::Selected ? context.selected : context.randomTracks;
    const int count = static_cast<int>(list.size());
    plan.list = which;

    if (list.empty() && context.deviceMode != kModeOpen) {
        plan.step = SequencerStep::EmptyProgramme;
        plan.message = Message {
            which == ProgrammeList::Selected
                ? u"You have not selected any tracks from the Track List to play!"
                : u"You have not selected any random tracks to play!",
            kMbOk | kMbIconExclamation,
            {},
        };
        return;
    }
    if (context.deviceMode == kModeOpen) {
        plan.step = SequencerStep::NoDisc;
        plan.programmeActive = false;
        return;
    }

    plan.programmeActive = true;
    plan.enablePlaySelected = true;
    // Prev never leaves the index below -1; anything lower still starts at the first entry.
    const int index = std::max(context.programmeIndex + 1, 0);
    plan.programmeIndex = index;

    if (index > count - 1) {
        plan.step = SequencerStep::EndOfProgramme;
        plan.programmeActive = false;
        plan.playing = false;
        plan.randomProgramme = false;
        plan.programmeIndex = -1;
        plan.fullStop = true;
        return;
    }

    const std::u16string& entry = list[index];
    const int track = TrackNumberOf(entry);
    plan.step = SequencerStep::PlayEntry;
    plan.from = track;
    // One entry is one track: stop where the next track begins, except for the last entry and
    // the disc's last track, which play to the end of the disc (the hand-over ends them).
    if (index < count - 1 && track < context.discTracks)
        plan.to = track + 1;
    plan.playing = true;
    plan.highlight = index;
    plan.selectTrack = track;
    plan.buttons = buttonsForEntry(index, count);
    plan.randomProgramme = which == ProgrammeList::RandomTracks;
    plan.songTitle = TitleOf(entry);
    plan.play = true;
    plan.currentTrack = std::u16string(std::u16string_view(entry).substr(0, 2));
}

void planRange(const SequencerContext& context, SequencerPlan& plan)
{
    const double fromValue = Val(context.fromTrackText);
    const double toValue = Val(context.toTrackText);
    if (fromValue > toValue) {
        plan.step = SequencerStep::RangeRejected;
        plan.message = Message {
            u"The 'From Track' value cannot be higher than the 'To Track' value!",
            kMbOk | kMbIconExclamation,
            {},
        };
        plan.focusFromTrack = true;
        return;
    }

    const long from = RoundHalfEven(fromValue);
    const long to = RoundHalfEven(toValue);
    plan.step = SequencerStep::PlayRange;
    plan.from = static_cast<std::int32_t>(from);
    // A range ending at the last track runs to the end of the disc.
    if (to < context.discTracks)
        plan.to = static_cast<std::int32_t>(RoundHalfEven(toValue + 1));
    plan.currentTrack = std::u16string(context.fromTrackText);
    plan.selectTrack = static_cast<int>(from);
    plan.playing = true;
    plan.rangeActive = true;
    plan.programmeActive = false;
    plan.play = true;
    plan.randomProgramme = false;
}

} // namespace

SequencerPlan PlanPlaySelection(const SequencerContext& context)
{
    SequencerPlan plan;
    plan.hideSelectionWindow = context.autoCloseOnPlay;
    if (!context.playButton)
        return plan;
    switch (*context.playButton) {
    case SelectionOption::Specific:
        planProgramme(context, ProgrammeList::Selected, plan);
        break;
    case SelectionOption::Random:
        planProgramme(context, ProgrammeList::RandomTracks, plan);
        break;
    case SelectionOption::TrackRange:
        planRange(context, plan);
        break;
    }
    return plan;
}

HandOverPlan PlanHandOver(const HandOverContext& context)
{
    HandOverPlan plan;
    const long remaining = context.trackLengthSeconds - context.secondsIntoTrack;
    if (remaining > kHandOverSeconds || !context.programmeActive)
        return plan;
    // The look-ahead follows RandomProgramme, which choosing Specific clears at once, not the
    // play button PlaySelection goes by.
    const auto list = context.randomProgramme ? context.randomTracks : context.selected;
    const int count = static_cast<int>(list.size());
    if (context.programmeIndex >= count)
        return plan;
    plan.runPlaySelection = true;
    const int next = context.programmeIndex + 1;
    if (next >= 0 && next < count)
        plan.seekTrack = TrackNumberOf(list[next]);
    return plan;
}

int ProgrammeIndexForPrev(int programmeIndex)
{
    return programmeIndex <= 0 ? -1 : programmeIndex - 2;
}

} // namespace vantrak
