#include "programming/ui/selection.h"

#include "platform/ui/dialogsupport.h"
#include "player/ui/music.h"
#include "programming/selectionlists.h"
#include "programming/ui/listlines.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

namespace vantrak {

Selection::Selection(Music& music)
    : m_music(music)
{
}

void Selection::Specific_Click()
{
    applyLayout(LayoutFor(SelectionOption::Specific, m_music.Selected->count()));
}

void Selection::TrackRange_Click()
{
    applyLayout(LayoutFor(SelectionOption::TrackRange, m_music.Selected->count()));
}

void Selection::Random_Click()
{
    applyLayout(LayoutFor(SelectionOption::Random, m_music.Selected->count()));
}

void Selection::applyLayout(const ModeLayout& layout)
{
    auto& w = m_music.writes();
    m_music.programme().PlayMode = layout.playMode;
    w.setVisible(m_music.TrackList, layout.trackListShown);
    w.setVisible(m_music.TL, layout.trackListShown);
    w.setVisible(m_music.Selected, layout.selectedShown);
    w.setVisible(m_music.S, layout.listLabelShown);
    if (layout.listLabelShown)
        w.setText(m_music.S, toQString(layout.listLabelCaption));
    w.setVisible(m_music.RandomTracks, layout.randomTracksShown);
    w.setEnabled(m_music.RandomTracks, layout.randomTracksShown);
    if (layout.randomTracksShown)
        m_music.RandomTracks->raise();
    for (QPushButton* button : { m_music.CompletelyRandom, m_music.Reverse }) {
        w.setVisible(button, layout.discGeneratorsShown);
        w.setEnabled(button, layout.discGeneratorsShown);
    }
    for (QPushButton* button : { m_music.JumbleSelect, m_music.RevSelect }) {
        w.setVisible(button, layout.selectedGeneratorsShown);
        w.setEnabled(button, layout.selectedGeneratorsEnabled);
    }
    for (QWidget* range : std::initializer_list<QWidget*> {
             m_music.FromTrack, m_music.ToTrack, m_music.Label1, m_music.Label2 })
        w.setVisible(range, layout.rangeBoxesShown);
    w.setText(m_music.PlaySelected, toQString(layout.playSelectedCaption));
    if (layout.enablePlaySelected)
        w.setEnabled(m_music.PlaySelected, true);
    if (layout.clearRandomProgramme)
        m_music.programme().RandomProgramme = false;
}

void Selection::SelectAll_Click()
{
    auto& programme = m_music.programme();
    TrackLines selected = linesOf(m_music.Selected);
    if (const auto question = SelectAllQuestion(selected, programme.PlayMode)) {
        if (showMessage(m_music.services().boxes, *question) != kIdYes) {
            // Back to the mode the user came from; Selected stays as it was.
            if (const auto previous = OptionForPlayMode(programme.PlayMode))
                choose(*previous);
            return;
        }
    }
    SelectAll(selected, linesOf(m_music.TrackList));
    setLines(m_music.Selected, selected);
    chooseAndRun(SelectionOption::Specific);
    programme.PlayMode = kPlayModeAllTracks;
}

void Selection::TrackList_DblClick()
{
    const QListWidgetItem* item = m_music.TrackList->currentItem();
    if (!item)
        return;
    const std::u16string line = toU16(item->text());
    if (const auto question = AddTrackQuestion(linesOf(m_music.Selected), line)) {
        if (showMessage(m_music.services().boxes, *question) != kIdYes)
            return;
    }
    m_music.Selected->addItem(toQString(line));
    m_music.writes().setCurrentRow(m_music.Selected, m_music.Selected->count() - 1);
}

void Selection::Selected_DblClick()
{
    const int highlighted = m_music.Selected->currentRow();
    TrackLines selected = linesOf(m_music.Selected);
    const auto question = RemoveSelectedQuestion(selected, highlighted);
    if (!question || showMessage(m_music.services().boxes, *question) != kIdYes)
        return;
    const auto next = RemoveSelected(selected, highlighted);
    delete m_music.Selected->takeItem(highlighted);
    m_music.writes().setCurrentRow(m_music.Selected, next.value_or(-1));
}

void Selection::RandomTracks_DblClick()
{
    const int highlighted = m_music.RandomTracks->currentRow();
    const auto question = RemoveRandomQuestion(linesOf(m_music.RandomTracks), highlighted);
    if (!question || showMessage(m_music.services().boxes, *question) != kIdYes)
        return;
    delete m_music.RandomTracks->takeItem(highlighted);
    m_music.writes().setCurrentRow(m_music.RandomTracks, -1);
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
    return std::nullopt;
}

QRadioButton* Selection::optionButton(SelectionOption option) const
{
    switch (option) {
    case SelectionOption::Specific:
        return m_music.Specific;
    case SelectionOption::TrackRange:
        return m_music.TrackRange;
    case SelectionOption::Random:
        break;
    }
    return m_music.Random;
}

} // namespace vantrak
