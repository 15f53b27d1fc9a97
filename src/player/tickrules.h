#pragma once

#include <QLatin1String>
#include <QString>

namespace vantrak {

// Decisions of the Timer1 tick that need only the modes and readout texts.

// The disc went away: the drive reports open after playing, halting or being open.
bool DiscRemoved(int lastMode, int mode);
// A disc came in (open, then not ready or stopped), or the drive is halted in some other way
// the tick has to look at.
bool DiscArrivedOrHalted(int lastMode, int mode);
// The drive halted by itself (end of the disc or of a range): shown "STOPPED" at a track above 1.
bool HaltedByItself(const QString& status, const QString& currentTrack);

// The catalogue's marker texts that stand in the disc title and artist (the catalogue's own
// copies are in catalogue/identifydisc.h).
constexpr QLatin1String kNotCatalogued("Not Catalogued Yet!");
constexpr QLatin1String kArtistUnknownText("Artist Unknown");
constexpr QLatin1String kNoneCatalogued("No CD's Are Catalogued");

// The artist line under the title: "by " and the artist, the unknown-artist marker as it is,
// and nothing when the catalogue is empty.
QString ArtistLine(const QString& title, const QString& artist);

} // namespace vantrak
