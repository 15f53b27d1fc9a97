/*
 * Switches the selection area between its modes and edits the programme lists. Each mode's click
 * handler leads to applyLayout, which gets a layout from LayoutFor and writes it to the controls
 * and to ProgrammeState. Code that picks a mode uses choose, which relies on the radio button's
 * toggled signal to run the handler, or chooseAndRun, which calls the handler itself when that
 * signal would not fire. The list handlers put their question first and change a list only once it
 * is answered with yes or none was needed.
 */
#include "programming/ui/selection.h"

#include "platform/ui/dialogsupport.h"
#include "player/playerstate.h"
#include "player/ui/controlwrites.h"
#include "programming/selectionlists.h"
#include "programming/ui/listlines.h"
#include "programming/ui/programmingcontrols.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

namespace vantrak {

Selection::Selection(const ProgrammingControls& controls, ProgrammeState& programme,
    ControlWrites& writes, MessageBoxes& boxes)
    : m_controls(controls)
    , m_programme(programme)
    , m_writes(writes)
    , m_boxes(boxes)
{
}

void Selection::Specific_Click()
{
    applyLayout(SelectionOption::Specific);
}

void Selection::TrackRange_Click()
{
    applyLayout(SelectionOption::TrackRange);
}

void Selection::Random_Click()
{
    applyLayout(SelectionOption::Random);
}

void Selection::applyLayout(SelectionOption option)
{
    const auto& c = m_controls;
    auto& w = m_writes;
    // The number of selected entries counts as well as the mode, so the same option can give
    // different layouts.
    const ModeLayout layout = LayoutFor(option, c.Selected->count());
    m_programme.PlayMode = layout.playMode;
    w.setVisible(c.TrackList, layout.trackListShown);
    w.setVisible(c.TL, layout.trackListShown);
    w.setVisible(c.Selected, layout.selectedShown);
    w.setVisible(c.S, layout.listLabelShown);
    if (layout.listLabelShown)
        w.setText(c.S, toQString(layout.listLabelCaption));
    w.setVisible(c.RandomTracks, layout.randomTracksShown);
    w.setEnabled(c.RandomTracks, layout.randomTracksShown);
    // Raised above its sibling widgets so that none of them covers it.
    if (layout.randomTracksShown)
        c.RandomTracks->raise();
    for (QPushButton* button : { c.CompletelyRandom, c.Reverse }) {
        w.setVisible(button, layout.discGeneratorsShown);
        w.setEnabled(button, layout.discGeneratorsShown);
    }
    // These two can be visible and yet disabled, hence separate flags, while the pair above uses
    // one flag for both.
    for (QPushButton* button : { c.JumbleSelect, c.RevSelect }) {
        w.setVisible(button, layout.selectedGeneratorsShown);
        w.setEnabled(button, layout.selectedGeneratorsEnabled);
    }
    // The element type is spelled out because the list mixes line edits and labels, from which no
    // common type can be deduced.
    for (QWidget* range :
        std::initializer_list<QWidget*> { c.FromTrack, c.ToTrack, c.Label1, c.Label2 })
        w.setVisible(range, layout.rangeBoxesShown);
    ShowPlayButton(w, m_programme, c.PlaySelected, layout.playButton);
    // A false flag does not disable the button; it keeps the state it had. The same goes for
    // RandomProgramme below.
    if (layout.enablePlaySelected)
        w.setEnabled(c.PlaySelected, true);
    if (layout.clearRandomProgramme)
        m_programme.RandomProgramme = false;
}

void Selection::SelectAll_Click()
{
    auto& programme = m_programme;
    TrackLines selected = linesOf(m_controls.Selected);
    // PlayMode still describes the mode in use before this click, as nothing here has changed it
    // yet; a refusal needs it to find the way back.
    if (const auto question = SelectAllQuestion(selected, programme.PlayMode)) {
        if (showMessage(m_boxes, *question) != kIdYes) {
            // Back to the mode the user came from; Selected stays as it was.
            if (const auto previous = OptionForPlayMode(programme.PlayMode))
                choose(*previous);
            return;
        }
    }
    SelectAll(selected, linesOf(m_controls.TrackList));
    setLines(m_controls.Selected, selected);
    chooseAndRun(SelectionOption::Specific);
    // Must follow chooseAndRun: the Specific layout writes its own PlayMode and would overwrite
    // this value.
    programme.PlayMode = kPlayModeAllTracks;
}

void Selection::TrackList_DblClick()
{
    // Null when the list has no current row, in which case there is nothing to add.
    const QListWidgetItem* item = m_controls.TrackList->currentItem();
    if (!item)
        return;
    const std::u16string line = toU16(item->text());
    if (const auto question = AddTrackQuestion(linesOf(m_controls.Selected), line)) {
        if (showMessage(m_boxes, *question) != kIdYes)
            return;
    }
    m_controls.Selected->addItem(toQString(line));
    // Highlights the new entry: with four entries after the add, that is row 3.
    m_writes.setCurrentRow(m_controls.Selected, m_controls.Selected->count() - 1);
}

void Selection::Selected_DblClick()
{
    const int highlighted = m_controls.Selected->currentRow();
    TrackLines selected = linesOf(m_controls.Selected);
    const auto question = RemoveSelectedQuestion(selected, highlighted);
    if (!question || showMessage(m_boxes, *question) != kIdYes)
        return;
    // Removes the entry from the copy to learn which row to highlight next; the widget's own row
    // is removed separately below, so both must use the same index.
    const auto next = RemoveSelected(selected, highlighted);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete m_controls.Selected->takeItem(highlighted);
    // Row -1 clears the highlight when there is no next entry.
    m_writes.setCurrentRow(m_controls.Selected, next.value_or(-1));
}

void Selection::RandomTracks_DblClick()
{
    const int highlighted = m_controls.RandomTracks->currentRow();
    const auto question = RemoveRandomQuestion(linesOf(m_controls.RandomTracks), highlighted);
    if (!question || showMessage(m_boxes, *question) != kIdYes)
        return;
    delete m_controls.RandomTracks->takeItem(highlighted);
    // Unlike Selected, this list is left without a highlight after a removal.
    m_writes.setCurrentRow(m_controls.RandomTracks, -1);
}

void Selection::choose(SelectionOption option, bool focus)
{
    QRadioButton* button = optionButton(option);
    // Checking an option runs its click handler through its toggled signal.
    button->setChecked(true);
    if (focus)
        button->setFocus(Qt::OtherFocusReason);
}

void Selection::SelectSpecificMode()
{
    chooseAndRun(SelectionOption::Specific, false);
}

void Selection::chooseAndRun(SelectionOption option, bool focus)
{
    // Read before choose, since afterwards the button is checked either way. An already checked
    // button emits no toggled signal, so the handler is called by hand; otherwise the signal has
    // run it, and a second call would repeat it.
    const bool wasSelected = optionButton(option)->isChecked();
    choose(option, focus);
    if (wasSelected)
        runClickHandler(option);
}

void Selection::runClickHandler(SelectionOption option)
{
    switch (option) {
    case SelectionOption::Specific:
        Specific_Click();
        return;
    case SelectionOption::TrackRange:
        TrackRange_Click();
        return;
    case SelectionOption::Random:
        Random_Click();
        return;
    }
}

std::optional<SelectionOption> Selection::selectedOption() const
{
    for (const auto option :
        { SelectionOption::Specific, SelectionOption::TrackRange, SelectionOption::Random }) {
        if (optionButton(option)->isChecked())
            return option;
    }
    // SelectAll is not among the options looked at, so there is no result while it is the one
    // checked.
    return std::nullopt;
}

QRadioButton* Selection::optionButton(SelectionOption option) const
{
    switch (option) {
    case SelectionOption::Specific:
        return m_controls.Specific;
    case SelectionOption::TrackRange:
        return m_controls.TrackRange;
    case SelectionOption::Random:
        // Random shares the return after the switch, so the function returns a button on every
        // path.
        break;
    }
    return m_controls.Random;
}

} // namespace vantrak
