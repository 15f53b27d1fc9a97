#pragma once

#include "platform/twipsrect.h"

namespace vantrak {

// Where the main window's controls sit, in twips. Readouts and the pictures of the display
// are placed on Picture6; the transport row and Frame1 on the window's panel; the contents of
// Frame1 inside it.

namespace layout {

constexpr double kPanelWidth = 9600;
// The panel's height with the selection area closed.
constexpr double kCollapsedPanelHeight = 3960;
// Opening the selection area makes the window this much taller.
constexpr double kExpandFactor = 1.77;

constexpr TwipsRect Picture6 { 120, 120, 9360, 3000 };

// On Picture6.
constexpr TwipsRect TracksLabel { 240, 90, 900, 230 };
constexpr TwipsRect ReadOut { 240, 360, 900, 480 };
constexpr TwipsRect CurrentLabel { 1320, 90, 900, 230 };
constexpr TwipsRect CurrentTrack { 1320, 360, 900, 480 };
constexpr TwipsRect Counter { 2400, 360, 1560, 480 };
constexpr TwipsRect Elapsed { 4080, 390, 720, 420 };
constexpr TwipsRect StatusLabel { 5040, 90, 1200, 230 };
constexpr TwipsRect Status { 5040, 360, 4080, 480 };
constexpr TwipsRect CDisk { 240, 1000, 1080, 1080 };
constexpr TwipsRect TitleName { 1500, 1000, 6840, 420 };
constexpr TwipsRect ArtistName { 1500, 1440, 6840, 330 };
constexpr TwipsRect SongTitle { 1500, 1790, 6840, 330 };
constexpr TwipsRect StandbyLight { 8610, 1060, 450, 450 };
constexpr TwipsRect GoToIt { 240, 2340, 1260, 420 };
constexpr TwipsRect DropDown { 1620, 2340, 600, 420 };
constexpr TwipsRect Volume { 8430, 2250, 690, 600 };

// The locator's geometry follows Picture6's size: player/locatorscale.h.

// On the panel, below Picture6.
constexpr TwipsRect Sound { 120, 3270, 3960, 540 };
constexpr TwipsRect FastScanBack { 4260, 3270, 720, 540 };
constexpr TwipsRect FastScanAhead { 5040, 3270, 720, 540 };
constexpr TwipsRect ScanLock { 5940, 3270, 1800, 540 };
constexpr TwipsRect Brand { 7860, 3270, 1620, 540 };
constexpr TwipsRect Frame1 { 120, 3960, 9360, 3150 };

// Inside Frame1.
constexpr TwipsRect TL { 120, 300, 2700, 240 };
constexpr TwipsRect TrackList { 120, 560, 2700, 2460 };
constexpr TwipsRect CompletelyRandom { 120, 620, 2700, 420 };
constexpr TwipsRect Reverse { 120, 1120, 2700, 420 };
constexpr TwipsRect JumbleSelect { 120, 1620, 2700, 420 };
constexpr TwipsRect RevSelect { 120, 2120, 2700, 420 };
constexpr TwipsRect Label1 { 120, 700, 1400, 300 };
constexpr TwipsRect FromTrack { 1560, 660, 900, 360 };
constexpr TwipsRect Label2 { 120, 1200, 1400, 300 };
constexpr TwipsRect ToTrack { 1560, 1160, 900, 360 };
constexpr TwipsRect S { 2940, 300, 2700, 240 };
constexpr TwipsRect Selected { 2940, 560, 2700, 2460 };
constexpr TwipsRect SelectAll { 5760, 300, 1380, 300 };
constexpr TwipsRect Specific { 7140, 300, 2100, 300 };
constexpr TwipsRect TrackRange { 5760, 620, 1380, 300 };
constexpr TwipsRect Random { 7140, 620, 2100, 300 };
constexpr TwipsRect PlaySelected { 5760, 1000, 3480, 420 };
constexpr TwipsRect FitToTape { 5760, 1540, 1080, 1080 };
constexpr TwipsRect TapeLength { 5760, 2680, 1080, 340 };
constexpr TwipsRect TotalCaption { 6960, 1540, 1200, 220 };
constexpr TwipsRect TotalTime { 6960, 1780, 1200, 400 };
constexpr TwipsRect CD { 8340, 1540, 900, 640 };
constexpr TwipsRect Flush { 6960, 2560, 1080, 420 };
constexpr TwipsRect Save { 8160, 2560, 1080, 420 };

} // namespace layout

} // namespace vantrak
