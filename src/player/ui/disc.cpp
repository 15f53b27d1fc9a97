// The window's side of the catalogue: the index, identification and the disc-change handler of
// the track-count readout.

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "player/tickrules.h"
#include "player/ui/music.h"
#include "programming/formatmmss.h"
#include "programming/tracklines.h"

#include <QLabel>
#include <QListWidget>

namespace vantrak {

void Music::LoadCatalogueIndex()
{
    // The catalogue's own files fill the index; until they are read it has no entries, which
    // IdentifyDisc reports as an empty catalogue.
}

void Music::IdentifyDisc()
{
    m_disc.DiscTitle = kNoneCatalogued;
    m_disc.DiscArtist.clear();
    m_disc.DiscRecordCompany.clear();
    m_disc.DiscCategory.clear();
    m_writes.setText(ArtistName, QStringLiteral(" "));
}

void Music::ReadOut_Change()
{
    m_writes.clear(TrackList);
    // Only a number of tracks is a disc; "0" and the no-disc placeholder are not.
    if (readOutNumber() <= 0)
        return;
    m_disc.CurrentDiscId = ReadDiscIdentity(m_device);
    IdentifyDisc();

    // A disc the catalogue does not know gets its lines from the device. The device's
    // selected track is put back afterwards, as the transport steps from it.
    const int selected = m_device.Track();
    const int tracks = m_device.Tracks();
    for (int track = 1; track <= tracks; ++track) {
        m_device.setTrack(track);
        const long seconds = TrackLengthInSeconds(m_device.TrackLength());
        if (m_device.Mode() != kModeOpen)
            TrackList->addItem(QString::fromStdU16String(MakeTrackLine(track, seconds)));
    }
    m_device.setTrack(selected);

    m_disc.TrackSeconds.clear();
    m_disc.DiscTotalSeconds = 0;
    for (int row = 0; row < TrackList->count(); ++row) {
        const long seconds = LengthSecondsOf(TrackList->item(row)->text().toStdU16String());
        m_disc.TrackSeconds.push_back(seconds);
        m_disc.DiscTotalSeconds += seconds;
    }
    m_writes.setText(TotalTime, QString::fromStdU16String(FormatMMSS(m_disc.DiscTotalSeconds)));

    if (m_disc.ClearProgrammeOnChange)
        m_writes.clear(Selected);
    else
        m_disc.ClearProgrammeOnChange = true;
}

} // namespace vantrak
