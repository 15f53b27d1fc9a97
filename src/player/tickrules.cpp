/*
 * Stateless tests: the caller passes in the mode it saw last, so the transition rules work only
 * while it keeps that mode up to date between calls.
 */
#include "player/tickrules.h"

#include "platform/cddevice.h"
#include "platform/val.h"
#include "player/readoutrules.h"

namespace vantrak {

bool DiscRemoved(int lastMode, int mode)
{
    // Open counts as a former mode too, so a drive that stays open answers true on each call, not
    // just on the first.
    const bool wasThere
        = lastMode == kModePlaying || lastMode == kModeStopped || lastMode == kModeOpen;
    return wasThere && mode == kModeOpen;
}

bool DiscArrivedOrHalted(int lastMode, int mode)
{
    const bool arrived = lastMode == kModeOpen && (mode == kModeStopped || mode == kModeNotReady);
    const bool halted = mode != kModeOpen && mode != kModeNotReady && mode != kModePlaying;
    return arrived || halted;
}

bool HaltedByItself(const QString& status, const QString& currentTrack)
{
    return status == kStatusStopped && ValInt(currentTrack.toStdU16String()) > 1;
}

QString ArtistLine(const QString& title, const QString& artist)
{
    const QString trimmedArtist = artist.trimmed();
    // Tested before the artist, so an empty catalogue hides the unknown-artist marker too.
    if (title == kNoneCatalogued)
        return {};
    if (trimmedArtist == kArtistUnknownText)
        return trimmedArtist;
    return QStringLiteral("by ") + trimmedArtist;
}

} // namespace vantrak
