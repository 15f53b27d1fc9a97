/*
 * Pairs a programme setting with the caption that shows it, so that the value in ProgrammeState
 * and the text on the control change together.
 */
#include "programming/ui/programmingcontrols.h"

#include "platform/ui/dialogsupport.h"
#include "player/playerstate.h"
#include "player/ui/controlwrites.h"
#include "programming/fittotape.h"

#include <QLabel>
#include <QPushButton>

namespace vantrak {

void ShowPlayButton(ControlWrites& writes, ProgrammeState& programme, QPushButton* PlaySelected,
    SelectionOption option)
{
    // PlaySequencer takes the list to play from this field, not from the caption.
    programme.PlayButton = option;
    writes.setText(PlaySelected, toQString(PlayButtonCaption(option)));
}

void ShowTapeLength(
    ControlWrites& writes, ProgrammeState& programme, QLabel* FitCap, TapeLength length)
{
    programme.Tape = length;
    writes.setText(FitCap, toQString(FitCaption(length)));
}

} // namespace vantrak
