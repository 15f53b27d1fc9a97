#pragma once

#include "programming/selectionmodes.h"

namespace vantrak {

class Music;

// Fit to tape: whether the list about to be played fits on the tape whose length FitCap's
// caption holds, and the dialog Tapes that changes it. Neither changes a list or the mode.
class TapeFit final {
public:
    explicit TapeFit(Music& music);

    void FitToTape_Click();
    void FitCap_Click();
    void TapeLength_Click();

private:
    // The mode option that decides the list measured: Random, else Specific, else the range.
    SelectionOption measuredOption() const;
    long measuredTotal(SelectionOption option) const;

    Music& m_music;
};

} // namespace vantrak
