// The commands on the programme of the disc in the drive: load its saved programme (the CD
// picture and DoLoad) and Flush.

#include "catalogue/cataloguecommands.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/ui/disccatalogue.h"
#include "platform/cddevice.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/picturestrip.h"
#include "platform/ui/services.h"
#include "player/playermodel.h"
#include "player/ui/controlwrites.h"
#include "player/ui/playerpanel.h"
#include "player/ui/readouts.h"
#include "player/ui/transport.h"
#include "programming/ui/selection.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vantrak {

void DiscCatalogue::connectControls(const DiscCatalogueControls& controls)
{
    m_controls = controls;
    // Holding the mouse button down on the picture shows the hourglass until it is let go.
    QObject::connect(
        controls.CD, &PictureControl::pressed, controls.CD, [this] { m_panel.setBusy(true); });
    QObject::connect(
        controls.CD, &PictureControl::released, controls.CD, [this] { m_panel.setBusy(false); });
    QObject::connect(controls.CD, &PictureControl::clicked, controls.CD, [this] { CD_Click(); });
    QObject::connect(
        controls.DoLoad, &QAction::triggered, controls.DoLoad, [this] { DoLoad_Click(); });
    QObject::connect(
        controls.Flush, &QPushButton::clicked, controls.Flush, [this] { Flush_Click(); });
}

int DiscCatalogue::show(const Message& message)
{
    return m_services.boxes.show(QString::fromStdU16String(message.text), message.style,
        QString::fromStdU16String(message.title));
}

void DiscCatalogue::CD_Click()
{
    if (!m_controls.Specific->isChecked())
        m_selection.SelectSpecificMode();

    const EntryCount entries = CountEntries(m_directory);
    if (!entries) {
        // A catalogue that cannot be read is not an empty one.
        m_services.boxes.show(
            QString::fromStdU16String(entries.error().message), kMbOk | kMbIconCritical);
        m_panel.setBusy(false);
        return;
    }
    if (const auto refusal
        = LoadProgrammeRefusal(m_model.disc.DiscTitle.toStdU16String(), *entries)) {
        show(*refusal);
        m_panel.setBusy(false);
        return;
    }
    // The saved programme replaces Selected; the title and artist lines stay as they are.
    m_model.disc.ShowOnIdentify = false;
    IdentifyDisc();
    m_writes.setEnabled(m_controls.PlaySelected, true);
}

void DiscCatalogue::DoLoad_Click()
{
    CD_Click();
}

void DiscCatalogue::Flush_Click()
{
    auto& player = m_model.player;
    auto& programme = m_model.programme;

    if (const auto refusal
        = FlushRefusal(m_device.Mode(), player.Paused, m_controls.Selected->count() == 0)) {
        show(*refusal);
        return;
    }
    if (const auto question = FlushQuestion(m_model.options.SuppressMessages)) {
        if (show(*question) != kIdYes)
            return;
    }

    player.Playing = false;
    programme.ProgrammeActive = false;
    programme.ProgrammeIndex = -1;
    m_transport.FullStop();
    m_writes.clear(m_controls.Selected);
    m_writes.clear(m_controls.RandomTracks);
    m_writes.setEnabled(m_controls.PlaySelected, true);
    programme.RandomProgramme = false;
    m_readouts.UpdateTimeReadout();
    m_readouts.UpdateTrackReadout();
}

} // namespace vantrak
