#pragma once

#include "programming/selectionmodes.h"

class QWidget;

namespace vantrak {

class ControlWrites;
struct ProgrammeState;
struct ProgrammingControls;
struct Services;

// Fit to tape: whether the list about to be played fits on the tape the programme keeps (the
// one FitCap's caption names), and the dialog Tapes that changes it. Neither changes a list or
// the mode.
class TapeFit final {
public:
    // Tapes opens over `mainWindow`.
    TapeFit(const ProgrammingControls& controls, ProgrammeState& programme, ControlWrites& writes,
        const Services& services, QWidget* mainWindow);

    void FitToTape_Click();
    void FitCap_Click();
    void TapeLength_Click();

private:
    // The mode option that decides the list measured: Random, else Specific, else the range.
    SelectionOption measuredOption() const;
    long measuredTotal(SelectionOption option) const;

    const ProgrammingControls& m_controls;
    ProgrammeState& m_programme;
    ControlWrites& m_writes;
    const Services& m_services;
    QWidget* m_mainWindow;
};

} // namespace vantrak
