// The window's side of the catalogue: the index, identification and the disc-change handler of
// the track-count readout, carried out by the catalogue's handler group.

#include "player/ui/music.h"

namespace vantrak {

void Music::LoadCatalogueIndex()
{
    m_discCatalogue.LoadCatalogueIndex();
}

void Music::IdentifyDisc()
{
    m_discCatalogue.IdentifyDisc();
}

void Music::ReadOut_Change()
{
    m_discCatalogue.ReadOut_Change();
}

} // namespace vantrak
