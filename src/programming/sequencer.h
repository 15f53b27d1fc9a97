#pragma once

#include "platform/cdwrapper.h"
#include "platform/message.h"
#include "programming/selectionmodes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrak {

// The play sequencer's decisions, taken from a snapshot of the model and the device:
// PlanPlaySelection says what PlaySelection does, PlanHandOver what the tick hands over.
// The window carries a plan out and then enables Timer1, whatever the plan says.

struct SequencerContext {
    // The list PlaySelected plays, as its caption shows; none plays nothing.
    std::optional<SelectionOption> playButton;
    bool autoCloseOnPlay = false;
    int deviceMode = 0;
    int discTracks = 0; // the device's number of tracks
    int programmeIndex = -1;
    std::span<const std::u16string> selected;
    std::span<const std::u16string> randomTracks;
    std::u16string_view fromTrackText;
    std::u16string_view toTrackText;
};

enum class SequencerStep {
    Nothing, // no list to play
    EmptyProgramme, // the message, nothing else
    NoDisc, // dropped; ProgrammeActive cleared
    EndOfProgramme, // flags cleared, then FullStop
    PlayEntry,
    RangeRejected, // the message, focus to FromTrack, no command
    PlayRange,
};

enum class ProgrammeList { Selected, RandomTracks };

// Carried out in this order: hide the selection area; show the message; set the flags and
// the index; FullStop; set From and To (To unset: the play runs to the end of the disc);
// highlight; select the track; set the transport buttons; set the song title; command
// "Play"; refresh TrackLengthSeconds from the device; set the current-track readout.
struct SequencerPlan {
    SequencerStep step = SequencerStep::Nothing;
    bool hideSelectionWindow = false;
    std::optional<Message> message;

    // Flags and index after the step; unset fields are left as they are.
    std::optional<bool> programmeActive;
    std::optional<bool> playing;
    std::optional<bool> randomProgramme;
    std::optional<bool> rangeActive;
    std::optional<int> programmeIndex;
    bool enablePlaySelected = false;
    bool focusFromTrack = false;
    bool fullStop = false;

    ProgrammeList list = ProgrammeList::Selected;
    std::optional<int> highlight; // entry of `list`
    std::optional<std::int32_t> from;
    std::optional<std::int32_t> to;
    std::optional<int> selectTrack;
    std::optional<TransportSet> buttons;
    std::optional<std::u16string> songTitle;
    bool play = false; // command "Play", then TrackLengthSeconds from the device
    std::optional<std::u16string> currentTrack; // caption of the current-track readout
};

SequencerPlan PlanPlaySelection(const SequencerContext& context);

// The hand-over is asked while the device plays with PlayConfirmed set.
constexpr long kHandOverSeconds = 2;

struct HandOverContext {
    long trackLengthSeconds = 0; // of the track selected on the device
    long secondsIntoTrack = 0;
    bool programmeActive = false;
    bool randomProgramme = false;
    int programmeIndex = -1;
    std::span<const std::u16string> selected;
    std::span<const std::u16string> randomTracks;
};

// When a next entry exists the tick seeks to its track first: set To and Track to it, command
// "Seek", refresh TrackLengthSeconds and disable Timer1. Then it runs PlaySelection.
struct HandOverPlan {
    bool runPlaySelection = false;
    std::optional<int> seekTrack;

    bool operator==(const HandOverPlan&) const = default;
};

HandOverPlan PlanHandOver(const HandOverContext& context);

// Prev within a programme: PlaySelection then plays the entry before the current one, or the
// first entry again when the first is playing.
int ProgrammeIndexForPrev(int programmeIndex);

} // namespace vantrak
