// The main window's side of the disc tools: what saving tracks asks of the window.

#include "export/ui/discextras.h"

#include "catalogue/identifydisc.h"
#include "catalogue/ui/disclookup.h"
#include "export/ui/trackexportcommand.h"
#include "platform/cddevice.h"
#include "platform/ui/dialogsupport.h"
#include "platform/ui/services.h"
#include "platform/val.h"
#include "player/playermodel.h"
#include "player/ui/transport.h"
#include "programming/tracklines.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace vantrak {

namespace {

// Keeps the list's order and its repeats; a line that yields no positive track number is skipped,
// so the result can be shorter than the list.
std::vector<int> tracksOf(const QListWidget* list)
{
    std::vector<int> tracks;
    for (int i = 0; i < list->count(); ++i) {
        if (const int track = TrackNumberOf(toU16(list->item(i)->text())); track > 0)
            tracks.push_back(track);
    }
    return tracks;
}

int numberIn(const QLineEdit* box)
{
    return static_cast<int>(ValInt(box->text().toStdU16String()));
}

// Saving tracks as the window sees it.
class WindowTrackExportHost final : public TrackExportHost {
public:
    WindowTrackExportHost(const DiscExtrasControls& controls, const PlayerModel& model,
        CdDevice& device, Transport& transport)
        : m_controls(controls)
        , m_model(model)
        , m_device(device)
        , m_transport(transport)
    {
    }

    CdDevice& device() override { return m_device; }
    bool standby() override { return m_model.player.StandbyActive; }
    bool playing() override { return m_device.drive().state() == Drive::State::Playing; }
    void stopPlaying() override { m_transport.FullStop(); }

    const CatalogueEntry* catalogueEntry() override
    {
        const DiscState& disc = m_model.disc;
        if (disc.DiscTitle.isEmpty() || IsStandInTitle(toU16(disc.DiscTitle)))
            return nullptr;
        return &disc.CurrentEntry;
    }

    QStringList trackLines() override
    {
        QStringList lines;
        for (int i = 0; i < m_controls.TrackList->count(); ++i)
            lines << m_controls.TrackList->item(i)->text();
        return lines;
    }

    std::vector<int> programme() override
    {
        // Random is asked first, then the range; with neither button checked the programme is the
        // Selected list.
        if (m_controls.Random->isChecked())
            return tracksOf(m_controls.RandomTracks);
        if (m_controls.TrackRange->isChecked()) {
            std::vector<int> range;
            // From 3 to 5 gives 3, 4, 5; a start of 0, or one above the end, gives an empty list.
            // The range is not held to the disc's tracks here: SaveTracksDialog drops numbers the
            // disc lacks from its programme.
            for (int t = numberIn(m_controls.FromTrack); t > 0 && t <= numberIn(m_controls.ToTrack);
                 ++t)
                range.push_back(t);
            return range;
        }
        return tracksOf(m_controls.Selected);
    }

    std::vector<int> highlighted() override
    {
        // The order is that of selectedItems(), which need not be the order of the rows, so use
        // the result as a set.
        std::vector<int> tracks;
        for (const QListWidgetItem* item : m_controls.TrackList->selectedItems()) {
            if (const int track = TrackNumberOf(toU16(item->text())); track > 0)
                tracks.push_back(track);
        }
        return tracks;
    }

    QWidget* window() override { return m_controls.window; }

private:
    // The struct of pointers is copied, so the caller's own may go; the model, device and
    // transport are references and must outlive this host.
    DiscExtrasControls m_controls;
    const PlayerModel& m_model;
    CdDevice& m_device;
    Transport& m_transport;
};

} // namespace

void ConnectDiscExtras(const DiscExtrasControls& controls, const PlayerModel& model,
    CdDevice& device, const Services& services, Transport& transport)
{
    new DiscLookup(controls.DoLookUpDisc, device, services.boxes, controls.window);
    auto* command = new TrackExportCommand(services,
        std::make_unique<WindowTrackExportHost>(controls, model, device, transport),
        controls.window);
    // The command is also the connection's context object, so Qt drops the connection when the
    // command is destroyed and the captured pointer is not used after that.
    QObject::connect(controls.DoSaveTracks, &QAction::triggered, command,
        [command] { command->DoSaveTracks_Click(); });
}

} // namespace vantrak
