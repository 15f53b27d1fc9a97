// The commands on the programme of the disc in the drive: load its saved programme (the CD
// picture and DoLoad) and Flush.

#include "catalogue/cataloguecommands.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/ui/disccatalogue.h"
#include "platform/cddevice.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/picturestrip.h"
#include "player/ui/music.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vantrak {

void DiscCatalogue::connectControls()
{
    // Holding the mouse button down on the picture shows the hourglass until it is let go.
    QObject::connect(
        m_music.CD, &PictureControl::pressed, &m_music, [this] { m_music.setBusy(true); });
    QObject::connect(
        m_music.CD, &PictureControl::released, &m_music, [this] { m_music.setBusy(false); });
    QObject::connect(m_music.CD, &PictureControl::clicked, &m_music, [this] { CD_Click(); });
    QObject::connect(
        m_music.menus.DoLoad, &QAction::triggered, &m_music, [this] { DoLoad_Click(); });
    QObject::connect(m_music.Flush, &QPushButton::clicked, &m_music, [this] { Flush_Click(); });
}

int DiscCatalogue::show(const Message& message)
{
    return m_music.services().boxes.show(QString::fromStdU16String(message.text), message.style,
        QString::fromStdU16String(message.title));
}

void DiscCatalogue::CD_Click()
{
    if (!m_music.Specific->isChecked())
        m_music.trackProgramming().selection().SelectSpecificMode();

    const EntryCount entries = CountEntries(m_directory);
    if (!entries) {
        // A catalogue that cannot be read is not an empty one.
        m_music.services().boxes.show(
            QString::fromStdU16String(entries.error().message), kMbOk | kMbIconCritical);
        m_music.setBusy(false);
        return;
    }
    if (const auto refusal
        = LoadProgrammeRefusal(m_music.disc().DiscTitle.toStdU16String(), *entries)) {
        show(*refusal);
        m_music.setBusy(false);
        return;
    }
    // The saved programme replaces Selected; the title and artist lines stay as they are.
    m_music.disc().ShowOnIdentify = false;
    IdentifyDisc();
    m_music.writes().setEnabled(m_music.PlaySelected, true);
}

void DiscCatalogue::DoLoad_Click()
{
    CD_Click();
}

void DiscCatalogue::Flush_Click()
{
    auto& player = m_music.player();
    auto& programme = m_music.programme();
    auto& writes = m_music.writes();

    if (const auto refusal
        = FlushRefusal(m_music.device().Mode(), player.Paused, m_music.Selected->count() == 0)) {
        show(*refusal);
        return;
    }
    if (const auto question = FlushQuestion(m_music.options().SuppressMessages)) {
        if (show(*question) != kIdYes)
            return;
    }

    player.Playing = false;
    programme.ProgrammeActive = false;
    programme.ProgrammeIndex = -1;
    m_music.transport().FullStop();
    writes.clear(m_music.Selected);
    writes.clear(m_music.RandomTracks);
    writes.setEnabled(m_music.PlaySelected, true);
    programme.RandomProgramme = false;
    m_music.readouts().UpdateTimeReadout();
    m_music.readouts().UpdateTrackReadout();
}

} // namespace vantrak
