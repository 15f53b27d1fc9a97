#include "catalogue/ui/cataloguedialogs.h"

#include "catalogue/catalogueindex.h"
#include "catalogue/editormessages.h"
#include "catalogue/identifydisc.h"
#include "catalogue/statstexts.h"
#include "catalogue/ui/stats.h"
#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/dialogsupport.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/picturestrip.h"
#include "player/ui/music.h"
#include "player/ui/soundbar.h"
#include "programming/ui/listlines.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace vantrak {

CatalogueDialogs::CatalogueDialogs(Music& music)
    : QObject(&music)
    , m_music(music)
{
    setObjectName("CatalogueDialogs");
    connect(music.Save, &QPushButton::clicked, this, [this] { Save_Click(); });
    connect(music.menus.DoCatalogue, &QAction::triggered, this, [this] { Save_Click(); });
    connect(music.CDisk, &PictureControl::clicked, this, [this] { CDisk_Click(); });
    connect(music.menus.DoShowStats, &QAction::triggered, this, [this] { CDisk_Click(); });
}

void CatalogueDialogs::Save_Click()
{
    const Services& services = m_music.services();
    if (m_music.Random->isChecked())
        SaveRandomAsProgramme = showMessage(services.boxes, SaveRandomQuestion()) == kIdYes;
    if (const auto notice = CatalogueNotice(m_music.options().SuppressMessages,
            m_music.Specific->isChecked(), m_music.Selected->count() == 0))
        showMessage(services.boxes, *notice);

    services.pointer.setBusy(true);
    {
        const DiscCatalogue& catalogue = m_music.discCatalogue();
        const SaveitSources sources { m_music.settingsFile(), catalogue.directory(),
            catalogue.index(), toU16(m_music.disc().DiscTitle), linesOf(m_music.TrackList),
            linesOf(SaveRandomAsProgramme ? m_music.RandomTracks : m_music.Selected),
            &m_music.device().drive().contents() };
        Saveit editor(services, *this, titleEdit, sources, &m_music);
        services.dialogs.run(editor);
    }
    if (SaveRandomAsProgramme) {
        m_music.trackProgramming().selection().SelectSpecificMode();
        SaveRandomAsProgramme = false;
    }
    services.pointer.setBusy(false);
}

void CatalogueDialogs::CDisk_Click()
{
    if (m_music.player().StandbyActive)
        return;
    const Services& services = m_music.services();
    services.pointer.setBusy(true);
    StatsInput in;
    in.TitleName = toU16(m_music.model().titleName());
    in.ArtistName = toU16(m_music.ArtistName->text());
    in.DiscRecordCompany = toU16(m_music.disc().DiscRecordCompany);
    in.DiscCategory = toU16(m_music.disc().DiscCategory);
    in.ReadOut = toU16(m_music.model().readOut());
    in.TotalTime = toU16(m_music.TotalTime->text());
    in.selectedCount = static_cast<std::size_t>(m_music.Selected->count());
    in.randomCount = static_cast<std::size_t>(m_music.RandomTracks->count());
    in.TimeDisplayMode = m_music.player().TimeDisplayMode;
    in.suppressChecked = m_music.menus.DoSuppress->isChecked();
    in.timerInterval = m_music.Timer1->interval();
    in.statusUpdateInterval = m_music.Sound->updateInterval();
    in.SeekBurstOn = m_music.options().SeekBurstOn;
    in.autoCloseChecked = m_music.menus.DoAutoClose->isChecked();
    in.ScanLockInterval = m_music.options().ScanLockInterval;
    in.discIds = DiscIdsOf(m_music.device().drive().contents());
    STATS stats(StatsTextsOf(in), services.pointer, &m_music);
    services.dialogs.run(stats);
}

DiscIdentity CatalogueDialogs::readDiscIdentity()
{
    return ReadDiscIdentity(m_music.device());
}

void CatalogueDialogs::showSavedDisc(const SavedDisc& saved)
{
    DiscState& disc = m_music.disc();
    disc.DiscTitle = toQString(saved.DiscTitle);
    disc.DiscArtist = toQString(saved.DiscArtist);
    disc.DiscRecordCompany = toQString(saved.DiscRecordCompany);
    disc.DiscCategory = toQString(saved.DiscCategory);
    ControlWrites& writes = m_music.writes();
    writes.setForeColor(m_music.TitleName, kIdentifiedTitleColor);
    m_music.setTitleName(disc.DiscTitle);
    writes.setText(m_music.ArtistName, QStringLiteral("by ") + disc.DiscArtist);
}

void CatalogueDialogs::LoadCatalogueIndex()
{
    m_music.discCatalogue().LoadCatalogueIndex();
}

void CatalogueDialogs::replaceLists(const TrackLines& TrackList, const TrackLines& Selected)
{
    setLines(m_music.TrackList, TrackList);
    setLines(m_music.Selected, Selected);
}

} // namespace vantrak
