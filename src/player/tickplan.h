#pragma once

#include "platform/cdwrapper.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace vantrak {

// The Timer1 tick as a planner: from a snapshot of the model and one reading of the device to
// the control writes, model changes, device settings and handler calls of the tick, in order.
// The window carries the plan out.
//
// Some handlers the tick runs (the full stop, identifying the disc, a new track count, the
// hand-over to the next programme entry) change the state that the rest of the tick decides
// from. A plan ends after such a handler and names the phase the tick goes on with; the window
// takes a fresh snapshot of the model and plans that phase. The device is read once per tick;
// only the phase after the hand-over reads its mode again, and two steps take the device's
// mode or track count as it is when they are carried out.
enum class TickPhase {
    Start,
    AfterHaltedRewind,
    AfterDiscRemoved,
    AfterHandOver,
    AfterArrivalStop,
    AfterArrivalIdentify,
    Modes,
    StoppedAfterReadOut,
    StoppedAfterIdentify,
};

// The device as the tick reads it, in TMSF.
struct TickReading {
    int mode = 0;
    std::int32_t position = 0;
    std::int32_t trackLength = 0; // packed MSF of the selected track
    // The mode read again after the hand-over.
    int modeNow = 0;

    friend bool operator==(const TickReading&, const TickReading&) = default;
};

// The window keeps one per phase and brings it up to date field by field (MainLoop::snapshot):
// a field added here is filled there too.
struct TickSnapshot {
    TickPhase phase = TickPhase::Start;
    TickReading device;

    // The model.
    bool standby = false;
    bool playing = false;
    bool paused = false;
    bool playConfirmed = false;
    int lastMode = 0;
    bool locatorDropped = false;
    bool programmeActive = false;
    bool randomProgramme = false;
    bool iconClockOn = false;
    QString status;
    QString currentTrack;
    QString discTitle;
    QString discArtist;
    // The disc title line and the track count as the tick found them when it began.
    QString titleAtStart;
    int tracksAtStart = 0;

    // The window.
    // Each asked only where it matters, so the window need not look otherwise: minimised
    // with the icon clock on, the transport buttons with the drive open, Play Selected and
    // Specific with the drive halted.
    bool minimised = false;
    bool anyTransportEnabled = false;
    bool playSelectedEnabled = false;
    bool specificChecked = false;

    friend bool operator==(const TickSnapshot&, const TickSnapshot&) = default;
};

// A control the tick shows, hides, enables or disables.
enum class TickControl { PlaySelected, ScanLock, Save, SongTitle, TotalTime, CDisk };

struct TickStep {
    enum class Kind {
        // Model changes.
        SetPlaying, // flag
        SetProgrammeActive, // flag
        SetRandomProgramme, // flag
        ResetProgrammeIndex,
        SetPlayConfirmed, // flag
        SetLastMode, // number
        SetLastModeToDevice, // the device's mode as it is now
        ClearDiscTitle,
        SetShowOnIdentify,
        ReadDiscIdentity,
        // Control writes.
        SetStatus, // text
        ShowDeviceTrackCount, // the device's track count; a new count runs ReadOut_Change
        SetCurrentTrack, // text; a new track runs CurrentTrack_Change
        SetCounter, // text
        Enable, // control, flag
        Show, // control, flag
        SetTransportButtons, // buttons
        ScanPictures, // flag: normal (true) or disabled pictures
        PaintLocatorButton, // flag: dark grey (true) or light grey
        ClearTrackList,
        ClearTitleLines, // title and artist empty, the title white again
        ShowDiscTitle, // text: the title, in yellow; text2: the artist line
        HighlightFirstProgrammeEntry, // when the programme list has entries
        EndBusy, // when the pointer is busy
        // Device settings.
        SetDeviceTrack, // number
        // Handlers.
        BlinkStandby,
        CaptionReadout,
        UpdateTimeReadout,
        UpdateTrackReadout,
        ShowTrackTitle, // number
        FullStop,
        IdentifyDisc,
        CloseLocator,
        DrawLocatorScale,
        PlaceNeedle, // position
        HandOver, // length (seconds), position
    };

    Kind kind = Kind::BlinkStandby;
    int number = 0;
    bool flag = false;
    TickControl control = TickControl::PlaySelected;
    QString text;
    QString text2;
    TransportSet buttons {};
    long length = 0;
    std::int32_t position = 0;

    friend bool operator==(const TickStep&, const TickStep&) = default;
};

struct TickPlan {
    std::vector<TickStep> steps;
    // Where the tick goes on once the steps are carried out; none when it is over.
    std::optional<TickPhase> next;

    friend bool operator==(const TickPlan&, const TickPlan&) = default;
};

TickPlan PlanTick(const TickSnapshot& snapshot);
// The same into `plan`, whose steps are replaced; their storage serves the next tick again.
void PlanTick(const TickSnapshot& snapshot, TickPlan& plan);

// How a phase's snapshot differs from the one it was last planned from.
enum class TickChange {
    None,
    // Only the play position moved.
    Position,
    Other,
};

// The last plan made for each phase with the snapshot it was made from. The planner is a pure
// function: a snapshot equal to the last one of its phase gives the same plan again, which a
// steady player (playing on, halted, no disc) has on almost every tick. A player playing on
// within its track differs only in its position, which reaches the plan only through the
// track it lies in and the steps that carry it: the last plan is brought along, not made anew.
class TickPlanner final {
public:
    const TickPlan& plan(const TickSnapshot& snapshot);
    // The same with the phase's last snapshot brought up to date in place: `fill(kept)` makes
    // it the tick's snapshot and says what that changed (no copy when nothing did).
    template <typename Fill> const TickPlan& plan(TickPhase phase, Fill&& fill)
    {
        Last& last = m_last[static_cast<int>(phase)];
        const std::int32_t was = last.snapshot.device.position;
        const TickChange change = fill(last.snapshot);
        if (!last.made || change == TickChange::Other
            || (change == TickChange::Position && !movePlan(last, was)))
            replan(last);
        return last.plan;
    }

private:
    struct Last {
        bool made = false;
        TickSnapshot snapshot;
        TickPlan plan;
        // The steps of the plan that carry the position.
        std::vector<std::size_t> carriers;
    };
    static void replan(Last& last);
    // Brings the plan of `last` to its snapshot's position, moved from `was`; false when the
    // move left the track and the plan has to be made anew.
    static bool movePlan(Last& last, std::int32_t was);

    Last m_last[static_cast<int>(TickPhase::StoppedAfterIdentify) + 1];
};

} // namespace vantrak
