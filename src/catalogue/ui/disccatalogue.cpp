// The index, identification and the disc-change handler of the track-count readout.

#include "catalogue/ui/disccatalogue.h"

#include "catalogue/discchange.h"
#include "catalogue/identifydisc.h"
#include "catalogue/ui/cataloguestart.h"
#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "player/playermodel.h"
#include "player/ui/controlwrites.h"
#include "player/ui/playerpanel.h"
#include "programming/ui/listlines.h"

#include <QLabel>
#include <QListWidget>

namespace vantrak {

namespace {

QString qt(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

} // namespace

// The directory is fixed at construction, but the index stays empty until LoadCatalogueIndex is
// called.
DiscCatalogue::DiscCatalogue(PlayerPanel& panel, PlayerModel& model, CdDevice& device,
    ControlWrites& writes, const Services& services, Transport& transport, Readouts& readouts,
    Selection& selection)
    : m_panel(panel)
    , m_model(model)
    , m_device(device)
    , m_writes(writes)
    , m_services(services)
    , m_transport(transport)
    , m_readouts(readouts)
    , m_selection(selection)
    , m_directory(WorkingDirectory())
{
}

void DiscCatalogue::LoadCatalogueIndex()
{
    // A pending background read is used once: get waits for it to finish and leaves the future
    // invalid, so the next call reads m_directory directly. The vantrak:: qualifier is needed
    // because the member function hides the free one.
    m_index = m_loading.valid() ? m_loading.get() : vantrak::LoadCatalogueIndex(m_directory);
}

void DiscCatalogue::IdentifyDisc()
{
    auto& disc = m_model.disc;
    const IdentifyResult result
        = vantrak::IdentifyDisc(m_index, disc.CurrentDiscId, m_directory, disc.ShowOnIdentify);
    takeOver(result);
    // Selected has a value only for a catalogued disc; for others the current programme stays.
    if (result.Selected)
        setLines(m_controls.Selected, *result.Selected);
    // The title has now been shown, so both one-time flags are cleared and a later identification
    // leaves the lines alone.
    if (result.shown) {
        disc.ClearProgrammeOnChange = false;
        disc.ShowOnIdentify = false;
    }
}

void DiscCatalogue::ReadOut_Change()
{
    // Cleared before the check below, so removing a disc also empties the track list.
    m_writes.clear(m_controls.TrackList);
    // "0", and the placeholder shown while there is no disc, have no disc to identify.
    if (m_model.tracks() <= 0)
        return;

    auto& device = m_device;
    auto& disc = m_model.disc;
    // The identity must be current before the input is built, since the lookup and later calls of
    // IdentifyDisc depend on it.
    disc.CurrentDiscId = ReadDiscIdentity(device);
    const DiscChangeInput input { m_index, disc.CurrentDiscId, m_directory, disc.ShowOnIdentify,
        disc.ClearProgrammeOnChange, [&device] {
            // The transport steps from the selected track, so it is put back afterwards.
            const int selected = device.Track();
            // Reading the lengths may move the device's selected track, hence the save before it
            // and the restore after it.
            TrackLengthReadings readings = ReadTrackLengths(device);
            device.setTrack(selected);
            return readings;
        } };
    const DiscChangeResult result = DiscChanged(input);

    takeOver(result.identified);
    // DiscChanged works out the new value of both flags, so they are copied back as they are,
    // unlike in IdentifyDisc, which clears them itself.
    disc.ShowOnIdentify = result.ShowOnIdentify;
    disc.ClearProgrammeOnChange = result.ClearProgrammeOnChange;
    setLines(m_controls.TrackList, result.tracks.TrackList);
    disc.TrackSeconds = result.tracks.TrackSeconds;
    disc.DiscTotalSeconds = result.tracks.DiscTotalSeconds;
    m_panel.setTotalTime(qt(result.tracks.TotalTime));
    // No value means the programme is to stay; an empty list, by contrast, would replace it.
    if (result.Selected)
        setLines(m_controls.Selected, *result.Selected);
}

// Shared by IdentifyDisc and ReadOut_Change. The four disc texts are overwritten each time, so
// nothing of the previous disc's texts remains, even when the new ones are empty.
void DiscCatalogue::takeOver(const IdentifyResult& result)
{
    auto& disc = m_model.disc;
    disc.DiscTitle = qt(result.DiscTitle);
    disc.DiscArtist = qt(result.DiscArtist);
    disc.DiscRecordCompany = qt(result.DiscRecordCompany);
    disc.DiscCategory = qt(result.DiscCategory);
    // Without a match CurrentEntry keeps the entry taken over earlier.
    if (result.CurrentEntry)
        disc.CurrentEntry = *result.CurrentEntry;

    // The title and artist lines are independent: an empty catalogue sets the artist line alone,
    // and an uncatalogued disc sets neither.
    if (result.TitleName) {
        m_writes.setForeColor(m_controls.TitleName, kIdentifiedTitleColor);
        m_panel.setTitleName(qt(*result.TitleName));
    }
    if (result.ArtistName)
        m_panel.setArtistLine(qt(*result.ArtistName));
}

} // namespace vantrak
