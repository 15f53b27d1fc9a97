#pragma once

#include "programming/selectionmodes.h"

#include <optional>

class QRadioButton;

namespace vantrak {

class ControlWrites;
class MessageBoxes;
struct ModeLayout;
struct ProgrammeState;
struct ProgrammingControls;

// The selection area's handlers: the four mode options with their layouts, Select All,
// adding to and removing from the programme lists.
class Selection final {
public:
    Selection(const ProgrammingControls& controls, ProgrammeState& programme, ControlWrites& writes,
        MessageBoxes& boxes);

    void Specific_Click();
    void TrackRange_Click();
    void Random_Click();
    void SelectAll_Click();
    void TrackList_DblClick();
    void Selected_DblClick();
    void RandomTracks_DblClick();

    // Selects an option and gives it the focus, as a user choosing it does: its click handler
    // runs when it was not selected.
    void choose(SelectionOption option, bool focus = true);
    // The same, and the click handler runs also when the option was selected already.
    void chooseAndRun(SelectionOption option, bool focus = true);
    // Chooses Specific for the program's own purposes (a new disc, a loaded programme), without
    // moving the focus.
    void SelectSpecificMode();
    // The mode option now selected, if one is.
    std::optional<SelectionOption> selectedOption() const;

private:
    void applyLayout(SelectionOption option);
    QRadioButton* optionButton(SelectionOption option) const;
    void runClickHandler(SelectionOption option);

    const ProgrammingControls& m_controls;
    ProgrammeState& m_programme;
    ControlWrites& m_writes;
    MessageBoxes& m_boxes;
};

} // namespace vantrak
