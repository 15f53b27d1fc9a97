/*
 * Measures the list that the mode options point at and tells the user how it compares with the
 * kept tape length, or runs the dialog that picks another length. Both paths first settle the mode
 * option and then total the matching list from what the controls hold at that moment, so no
 * measurement is kept between clicks. The tape length lives in the programme state; the message
 * path only reads it, while the dialog path hands an accepted choice to ShowTapeLength.
 */
#include "programming/ui/tapefit.h"

#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/dialogsupport.h"
#include "platform/ui/services.h"
#include "player/playerstate.h"
#include "player/ui/controlwrites.h"
#include "programming/fittotape.h"
#include "programming/ui/listlines.h"
#include "programming/ui/programmingcontrols.h"
#include "programming/ui/tapesdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vantrak {

TapeFit::TapeFit(const ProgrammingControls& controls, ProgrammeState& programme,
    ControlWrites& writes, const Services& services, QWidget* mainWindow)
    : m_controls(controls)
    , m_programme(programme)
    , m_writes(writes)
    , m_services(services)
    , m_mainWindow(mainWindow)
{
}

SelectionOption TapeFit::measuredOption() const
{
    if (m_controls.Random->isChecked())
        return SelectionOption::Random;
    if (m_controls.Specific->isChecked())
        return SelectionOption::Specific;
    return SelectionOption::TrackRange;
}

long TapeFit::measuredTotal(SelectionOption option) const
{
    // All three lists and both range texts are gathered whatever the option is; ListTotal gets the
    // option along with them.
    const TrackLines selected = linesOf(m_controls.Selected);
    const TrackLines randomTracks = linesOf(m_controls.RandomTracks);
    const TrackLines trackList = linesOf(m_controls.TrackList);
    // The range boxes are what the user typed.
    const std::u16string fromText = toU16(m_controls.FromTrack->text());
    const std::u16string toText = toU16(m_controls.ToTrack->text());
    return ListTotal({ option, selected, randomTracks, trackList, fromText, toText });
}

void TapeFit::FitToTape_Click()
{
    auto& pointer = m_services.pointer;
    pointer.setBusy(true);
    m_writes.setForeColor(m_controls.FitCap, kFitCaptionBusyColor);
    // repaint() draws at once. A queued update would wait for the event loop, which gets no turn
    // while the list is measured.
    m_controls.FitCap->repaint();

    const SelectionOption option = measuredOption();
    const long total = measuredTotal(option);
    const Message message = FitMessage(option, total, m_programme.Tape);
    // The pointer is freed before the message appears, but the caption keeps its busy colour until
    // showMessage returns.
    pointer.setBusy(false);
    showMessage(m_services.boxes, message);
    m_writes.setForeColor(m_controls.FitCap, kFitCaptionColor);
}

void TapeFit::FitCap_Click()
{
    m_services.pointer.setBusy(true);
    FitToTape_Click();
}

void TapeFit::TapeLength_Click()
{
    m_services.pointer.setBusy(true);
    m_writes.setEnabled(m_controls.TapeLength, false);

    const SelectionOption option = measuredOption();
    // The dialog gets the pointer because its Form_Load ends the busy state begun above; nothing
    // in this method does.
    TapesDialog tapes(
        m_programme.Tape, option, measuredTotal(option), m_services.pointer, m_mainWindow);
    m_services.dialogs.run(tapes);
    m_writes.setEnabled(m_controls.TapeLength, true);
    if (tapes.result() == QDialog::Accepted) {
        // Accepted alone is not enough: OK with no option checked gives no length, and the kept
        // one then stays.
        if (const auto length = tapes.chosenLength())
            ShowTapeLength(m_writes, m_programme, m_controls.FitCap, *length);
    }
}

} // namespace vantrak
