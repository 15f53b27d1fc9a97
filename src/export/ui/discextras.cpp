// The main window's side of the disc tools: what saving tracks asks of the window.

#include "export/ui/discextras.h"

#include "catalogue/identifydisc.h"
#include "catalogue/ui/disclookup.h"
#include "export/ui/trackexportcommand.h"
#include "platform/cddevice.h"
#include "platform/val.h"
#include "player/ui/music.h"
#include "programming/tracklines.h"
#include "platform/ui/dialogsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace vantrak {

namespace {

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

class MusicTrackExportHost final : public TrackExportHost {
public:
    explicit MusicTrackExportHost(Music& music)
        : m_music(music)
    {
    }

    CdDevice& device() override { return m_music.device(); }
    bool standby() override { return m_music.player().StandbyActive; }
    bool playing() override { return m_music.device().drive().state() == Drive::State::Playing; }
    void stopPlaying() override { m_music.transport().FullStop(); }

    const CatalogueEntry* catalogueEntry() override
    {
        const DiscState& disc = m_music.disc();
        if (disc.DiscTitle.isEmpty() || IsStandInTitle(toU16(disc.DiscTitle)))
            return nullptr;
        return &disc.CurrentEntry;
    }

    QStringList trackLines() override
    {
        QStringList lines;
        for (int i = 0; i < m_music.TrackList->count(); ++i)
            lines << m_music.TrackList->item(i)->text();
        return lines;
    }

    std::vector<int> programme() override
    {
        if (m_music.Random->isChecked())
            return tracksOf(m_music.RandomTracks);
        if (m_music.TrackRange->isChecked()) {
            std::vector<int> range;
            for (int t = numberIn(m_music.FromTrack); t > 0 && t <= numberIn(m_music.ToTrack); ++t)
                range.push_back(t);
            return range;
        }
        return tracksOf(m_music.Selected);
    }

    std::vector<int> highlighted() override
    {
        std::vector<int> tracks;
        for (const QListWidgetItem* item : m_music.TrackList->selectedItems()) {
            if (const int track = TrackNumberOf(toU16(item->text())); track > 0)
                tracks.push_back(track);
        }
        return tracks;
    }

    QWidget* window() override { return &m_music; }

private:
    Music& m_music;
};

} // namespace

void ConnectDiscExtras(Music& music)
{
    new DiscLookup(music.menus.DoLookUpDisc, music.device(), music.services().boxes, &music);
    auto* command = new TrackExportCommand(
        music.services(), std::make_unique<MusicTrackExportHost>(music), &music);
    QObject::connect(music.menus.DoSaveTracks, &QAction::triggered, command,
        [command] { command->DoSaveTracks_Click(); });
}

} // namespace vantrak
