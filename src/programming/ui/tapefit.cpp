#include "programming/ui/tapefit.h"

#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/dialogsupport.h"
#include "player/ui/music.h"
#include "programming/fittotape.h"
#include "programming/ui/listlines.h"
#include "programming/ui/tapesdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vantrak {

TapeFit::TapeFit(Music& music)
    : m_music(music)
{
}

SelectionOption TapeFit::measuredOption() const
{
    if (m_music.Random->isChecked())
        return SelectionOption::Random;
    if (m_music.Specific->isChecked())
        return SelectionOption::Specific;
    return SelectionOption::TrackRange;
}

long TapeFit::measuredTotal(SelectionOption option) const
{
    const TrackLines selected = linesOf(m_music.Selected);
    const TrackLines randomTracks = linesOf(m_music.RandomTracks);
    const TrackLines trackList = linesOf(m_music.TrackList);
    const std::u16string fromText = toU16(m_music.FromTrack->text());
    const std::u16string toText = toU16(m_music.ToTrack->text());
    return ListTotal({ option, selected, randomTracks, trackList, fromText, toText });
}

void TapeFit::FitToTape_Click()
{
    auto& pointer = m_music.services().pointer;
    auto& writes = m_music.writes();
    pointer.setBusy(true);
    writes.setForeColor(m_music.FitCap, kFitCaptionBusyColor);
    m_music.FitCap->repaint();

    const SelectionOption option = measuredOption();
    const long total = measuredTotal(option);
    const Message message = FitMessage(option, total, toU16(m_music.FitCap->text()));
    pointer.setBusy(false);
    showMessage(m_music.services().boxes, message);
    writes.setForeColor(m_music.FitCap, kFitCaptionColor);
}

void TapeFit::FitCap_Click()
{
    m_music.services().pointer.setBusy(true);
    FitToTape_Click();
}

void TapeFit::TapeLength_Click()
{
    auto& writes = m_music.writes();
    m_music.services().pointer.setBusy(true);
    writes.setEnabled(m_music.TapeLength, false);

    const SelectionOption option = measuredOption();
    TapesDialog tapes(toU16(m_music.FitCap->text()), option, measuredTotal(option),
        m_music.services().pointer, &m_music);
    m_music.services().dialogs.run(tapes);
    writes.setEnabled(m_music.TapeLength, true);
    if (tapes.result() == QDialog::Accepted) {
        if (const auto length = tapes.chosenLength())
            writes.setText(m_music.FitCap, toQString(FitCaption(*length)));
    }
}

} // namespace vantrak
