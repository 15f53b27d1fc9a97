/*
 * Opens the catalogue editor and the stats window from the main window and carries the editor's
 * results back into it. Save_Click gathers the lists, index and disc contents, then runs the
 * editor with this object as its host; through the host methods the editor reads the disc's
 * identity, reloads the index and updates the title lines and lists. CDisk_Click copies the
 * current state into a StatsInput and shows the texts made from it. SaveRandomAsProgramme links
 * the question asked before the editor opens to the mode switch after it closes.
 */
#include "catalogue/ui/cataloguedialogs.h"

#include "catalogue/catalogueindex.h"
#include "catalogue/editormessages.h"
#include "catalogue/identifydisc.h"
#include "catalogue/statstexts.h"
#include "catalogue/ui/disccatalogue.h"
#include "catalogue/ui/stats.h"
#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/dialogsupport.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/picturestrip.h"
#include "player/playermodel.h"
#include "player/ui/controlwrites.h"
#include "player/ui/playerpanel.h"
#include "player/ui/soundbar.h"
#include "programming/ui/listlines.h"
#include "programming/ui/selection.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace vantrak {

// The window becomes the QObject parent and deletes this object. The other collaborators are held
// by reference, so they must outlive it.
CatalogueDialogs::CatalogueDialogs(const CatalogueDialogControls& controls, PlayerPanel& panel,
    PlayerModel& model, CdDevice& device, ControlWrites& writes, const Services& services,
    const ProfileFile& settings, DiscCatalogue& catalogue, Selection& selection)
    : QObject(controls.window)
    , m_controls(controls)
    , m_panel(panel)
    , m_model(model)
    , m_device(device)
    , m_writes(writes)
    , m_services(services)
    , m_settings(settings)
    , m_catalogue(catalogue)
    , m_selection(selection)
{
    setObjectName("CatalogueDialogs");
    connect(controls.Save, &QPushButton::clicked, this, [this] { Save_Click(); });
    connect(controls.DoCatalogue, &QAction::triggered, this, [this] { Save_Click(); });
    connect(controls.CDisk, &PictureControl::clicked, this, [this] { CDisk_Click(); });
    connect(controls.DoShowStats, &QAction::triggered, this, [this] { CDisk_Click(); });
}

void CatalogueDialogs::Save_Click()
{
    // The question comes up only in random mode. Otherwise the flag keeps its value, which is
    // false between runs because the command clears it at the end.
    if (m_controls.Random->isChecked())
        SaveRandomAsProgramme = showMessage(m_services.boxes, SaveRandomQuestion()) == kIdYes;
    // The notice depends on the suppress option, on specific mode and on whether the programme is
    // empty; no value means nothing to say.
    if (const auto notice = CatalogueNotice(m_model.options.SuppressMessages,
            m_controls.Specific->isChecked(), m_controls.Selected->count() == 0))
        showMessage(m_services.boxes, *notice);

    m_services.pointer.setBusy(true);
    {
        // After a Yes the random list takes the place of Selected as the programme to save. The
        // lists are read here, after the message boxes and before the editor can replace them
        // through replaceLists.
        const SaveitSources sources { m_settings, m_catalogue.directory(), m_catalogue.index(),
            toU16(m_model.disc.DiscTitle), linesOf(m_controls.TrackList),
            linesOf(SaveRandomAsProgramme ? m_controls.RandomTracks : m_controls.Selected),
            &m_device.drive().contents() };
        Saveit editor(m_services, *this, titleEdit, sources, m_controls.window);
        // The inner block destroys the editor before the mode switch and the pointer reset below.
        m_services.dialogs.run(editor);
    }
    // The random list was offered as the programme, so the window changes to specific mode;
    // clearing the flag keeps the answer from carrying over to the next save.
    if (SaveRandomAsProgramme) {
        m_selection.SelectSpecificMode();
        SaveRandomAsProgramme = false;
    }
    m_services.pointer.setBusy(false);
}

void CatalogueDialogs::CDisk_Click()
{
    // In standby the command does nothing, whether it came from the picture or the menu.
    if (m_model.player.StandbyActive)
        return;
    m_services.pointer.setBusy(true);
    // The values are copied before the window opens, so its texts don't follow later changes in
    // the player.
    StatsInput in;
    in.TitleName = toU16(m_model.titleName());
    in.ArtistName = toU16(m_model.artistName());
    in.DiscRecordCompany = toU16(m_model.disc.DiscRecordCompany);
    in.DiscCategory = toU16(m_model.disc.DiscCategory);
    in.ReadOut = toU16(m_model.readOut());
    in.TotalTime = toU16(m_model.totalTime());
    in.selectedCount = static_cast<std::size_t>(m_controls.Selected->count());
    in.randomCount = static_cast<std::size_t>(m_controls.RandomTracks->count());
    in.TimeDisplayMode = m_model.player.TimeDisplayMode;
    in.suppressChecked = m_model.options.SuppressMessages;
    in.timerInterval = m_controls.Timer1->interval();
    in.statusUpdateInterval = m_controls.Sound->updateInterval();
    in.SeekBurstOn = m_model.options.SeekBurstOn;
    in.autoCloseChecked = m_model.options.AutoCloseOnPlay;
    in.ScanLockInterval = m_model.options.ScanLockInterval;
    in.discIds = DiscIdsOf(m_device.drive().contents());
    // The stats window receives the pointer service; this method sets the busy pointer but doesn't
    // reset it itself.
    STATS stats(StatsTextsOf(in), m_services.pointer, m_controls.window);
    m_services.dialogs.run(stats);
}

DiscIdentity CatalogueDialogs::readDiscIdentity()
{
    // Asks the device at the moment of the call instead of using the CurrentDiscId kept in the
    // model.
    return ReadDiscIdentity(m_device);
}

void CatalogueDialogs::showSavedDisc(const SavedDisc& saved)
{
    DiscState& disc = m_model.disc;
    disc.DiscTitle = toQString(saved.DiscTitle);
    disc.DiscArtist = toQString(saved.DiscArtist);
    disc.DiscRecordCompany = toQString(saved.DiscRecordCompany);
    disc.DiscCategory = toQString(saved.DiscCategory);
    m_writes.setForeColor(m_controls.TitleName, kIdentifiedTitleColor);
    m_panel.setTitleName(disc.DiscTitle);
    // The "by " belongs to the shown line, not to DiscArtist; StatsArtist takes it off again for
    // the stats window.
    m_panel.setArtistLine(QStringLiteral("by ") + disc.DiscArtist);
}

void CatalogueDialogs::LoadCatalogueIndex()
{
    m_catalogue.LoadCatalogueIndex();
}

void CatalogueDialogs::replaceLists(const TrackLines& TrackList, const TrackLines& Selected)
{
    setLines(m_controls.TrackList, TrackList);
    setLines(m_controls.Selected, Selected);
}

} // namespace vantrak
