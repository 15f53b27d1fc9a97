// The window's side of the selection area: its layout for specific selections, opening and
// closing it, the tape length caption and the hand-over to the next programme entry.

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/twips.h"
#include "player/ui/music.h"
#include "player/ui/musiclayout.h"
#include "programming/fittotape.h"
#include "programming/tracklines.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

namespace vantrak {

namespace {

constexpr int kHandOverSeconds = 2;

} // namespace

void Music::SelectSpecificMode()
{
    Specific->setChecked(true);
    m_programme.PlayMode = 1;
    for (QWidget* shown : std::initializer_list<QWidget*> { TrackList, TL, Selected, S })
        m_writes.setVisible(shown, true);
    m_writes.setText(S, QStringLiteral("Specific Selected Tracks:"));
    for (QWidget* hidden : std::initializer_list<QWidget*> {
             RandomTracks, CompletelyRandom, Reverse, JumbleSelect, RevSelect }) {
        m_writes.setVisible(hidden, false);
        m_writes.setEnabled(hidden, false);
    }
    for (QWidget* hidden : std::initializer_list<QWidget*> { FromTrack, ToTrack, Label1, Label2 })
        m_writes.setVisible(hidden, false);
    m_writes.setText(PlaySelected, QStringLiteral("&Play Specific Tracks"));
    m_programme.RandomProgramme = false;
}

void Music::OpenSelectionWindow()
{
    if (!isMinimised() && !m_options.SelectionExpanded)
        setFixedHeight(static_cast<int>(std::lround(height() * layout::kExpandFactor)));
    m_options.SelectionExpanded = true;
    m_writes.setVisible(Frame1, true);
    m_writes.setEnabled(menus.DoSelect, false);
    m_writes.setEnabled(menus.DoHide, true);
}

void Music::HideSelectionWindow()
{
    if (!isMinimised() && m_options.SelectionExpanded)
        setFixedHeight(twipsToPixels(m_options.CollapsedHeight));
    m_options.SelectionExpanded = false;
    m_writes.setVisible(Frame1, false);
    m_writes.setEnabled(menus.DoSelect, true);
    m_writes.setEnabled(menus.DoHide, false);
}

void Music::SetTapeLength(int choice)
{
    using Tape = vantrak::TapeLength; // not the button of the same name
    constexpr Tape kChoices[] = { Tape::Thirty, Tape::FortyFive, Tape::Sixty };
    const Tape length = choice >= 1 && choice <= 3 ? kChoices[choice - 1] : Tape::FortyFive;
    m_writes.setText(FitCap, QString::fromStdU16String(FitCaption(length)));
}

void Music::PlaySelection()
{
    // The sequencer starts the next entry here; whatever it does, the tick runs again.
    enableTimer1(true);
}

void Music::HandOverAtEntryEnd(long trackLengthSeconds, std::int32_t position)
{
    if (trackLengthSeconds - SecondsIntoTrack(position) > kHandOverSeconds)
        return;
    if (!m_programme.ProgrammeActive)
        return;
    QListWidget* list = m_programme.RandomProgramme ? RandomTracks : Selected;
    const int index = m_programme.ProgrammeIndex;
    if (index >= list->count())
        return;
    if (index + 1 < list->count()) {
        // Move the drive to the next entry's track ahead of the play that starts it, and keep
        // the tick from handing over twice before that play has begun.
        const int next = TrackNumberOf(list->item(index + 1)->text().toStdU16String());
        m_device.setTo(next);
        m_device.setTrack(next);
        m_device.setNotify(false);
        m_device.Command("Seek");
        m_player.TrackLengthSeconds = TrackLengthInSeconds(m_device.TrackLength());
        enableTimer1(false);
    }
    PlaySelection();
}

} // namespace vantrak
