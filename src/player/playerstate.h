#pragma once

#include "catalogue/catalogueentry.h"
#include "platform/cdwrapper.h"
#include "programming/selectionmodes.h"
#include "programming/tapelength.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace vantrak {

// What the player believes about the drive, kept by the main window for the whole run.
struct PlayerState {
    bool StandbyActive = false;
    bool Playing = false;
    // Halted by the user (pause, stop, a track step): shown "PAUSED" and never rewound.
    bool Paused = false;
    // The status update has seen the drive playing since the mode last changed.
    bool PlayConfirmed = false;
    int LastMode = 0;
    bool ScanLockOn = false;
    bool ScanStopRequested = false;
    bool StopInProgress = false;
    bool LocatorDropped = false;
    int IconTickCount = 0;
    bool ResumeAfterStandby = false;
    int SavedTimerInterval = 0;
    int TimeDisplayMode = 1;
    long TrackLengthSeconds = 0;
    int GoToTrackNumber = 1;
};

// The disc in the drive as the catalogue knows it.
struct DiscState {
    DiscIdentity CurrentDiscId {};
    QString DiscTitle;
    QString DiscArtist;
    QString DiscRecordCompany;
    QString DiscCategory;
    bool ShowOnIdentify = false;
    bool ClearProgrammeOnChange = false;
    // The record last loaded for the disc in the drive.
    CatalogueEntry CurrentEntry;
    // Seconds of each TrackList entry, as its line shows them, and their sum.
    std::vector<long> TrackSeconds;
    long DiscTotalSeconds = 0;
};

// Which list plays and where in it the player is.
struct ProgrammeState {
    int PlayMode = 0; // 1 specific, 2 all tracks, 3 range, 4 random
    int ProgrammeIndex = -1;
    bool ProgrammeActive = false;
    bool RandomProgramme = false;
    bool RangeActive = false;
    // The list PlaySelected plays, which its caption names.
    SelectionOption PlayButton = SelectionOption::Specific;
    // The tape the fit check measures against, which FitCap's caption names; none until the
    // settings have given one.
    std::optional<TapeLength> Tape;
};

// Options the settings file keeps between runs.
struct OptionFlags {
    bool SelectionExpanded = false;
    int CollapsedHeight = 0; // twips
    bool IconClockOn = false;
    bool FramesShown = false;
    std::uint32_t FrameColor = 0;
    bool SuppressMessages = false;
    bool AutoCloseOnPlay = false;
    bool AutoRestartAfterStandby = false;
    long ScanLockInterval = 0; // milliseconds of disc time
    bool SeekBurstOn = false;
};

} // namespace vantrak
