// The window's side of scan lock: its toggle, as the transport switches it off.

#include "player/ui/music.h"

#include <QPushButton>

namespace vantrak {

void Music::ScanLock_Click()
{
    if (m_player.ScanLockOn) {
        m_writes.setText(ScanLock, QString(kScanLockIsOff));
        m_player.ScanLockOn = false;
    } else {
        m_writes.setText(ScanLock, QString(kScanLockIsOn));
        m_player.ScanLockOn = true;
    }
}

void Music::SwitchScanLockOff()
{
    m_player.ScanLockOn = true;
    ScanLock_Click();
}

} // namespace vantrak
