// The window as the desktop media interface sees it.

#include "platform/ui/drawingsurface.h"
#include "player/ui/music.h"
#include "player/ui/musicmpris.h"
#include "player/ui/soundbar.h"

#include <QListWidget>

namespace vantrak {

// The view holds references to the window's parts and lambdas that capture this, so it must not be
// used after the window is gone.
MprisView Music::mprisView()
{
    // Values go by position and must follow the field order of MprisView.
    return { *this, *this, m_model, m_device, m_services, m_writes, *Sound, *TrackList, *Slider,
        m_readouts, m_discImageInsert, [this] { m_locator.Slide_MouseDown(); },
        [this](long second) { m_locator.LocateSecond(second); },
        [this](std::function<void()> observer) { setTickObserver(std::move(observer)); } };
}

} // namespace vantrak
