// The window's side of the readout appearance, which the appearance options carry out.

#include "player/ui/music.h"

namespace vantrak {

void Music::SetReadoutFonts()
{
    m_appearance.SetReadoutFonts();
}

void Music::LayOutReadouts()
{
    m_appearance.LayOutReadouts();
}

void Music::ApplyReadoutAppearance()
{
    m_appearance.ApplyReadoutAppearance();
}

} // namespace vantrak
