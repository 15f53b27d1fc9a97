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

void Music::SelectSpecificMode()
{
    m_trackProgramming.selection().chooseAndRun(SelectionOption::Specific, false);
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
    m_trackProgramming.sequencer().PlaySelection();
}

void Music::HandOverAtEntryEnd(long trackLengthSeconds, std::int32_t position)
{
    m_trackProgramming.sequencer().HandOver(trackLengthSeconds, position);
}

} // namespace vantrak
