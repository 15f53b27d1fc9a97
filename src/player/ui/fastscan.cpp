#include "player/ui/fastscan.h"

#include "platform/cddevice.h"
#include "platform/clock.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/picturestrip.h"
#include "player/ui/music.h"
#include "player/ui/pictures.h"
#include "player/ui/scandialog.h"

#include <algorithm>

namespace vantrak {

namespace {

int normalPicture(ScanDirection direction)
{
    return direction == ScanDirection::Ahead ? kScanAheadNormal : kScanBackNormal;
}

int pressedPicture(ScanDirection direction)
{
    return direction == ScanDirection::Ahead ? kScanAheadPressed : kScanBackPressed;
}

} // namespace

FastScan::FastScan(Music& music)
    : m_music(music)
{
}

void FastScan::FastScanAhead_MouseDown()
{
    press(ScanDirection::Ahead);
}

void FastScan::FastScanAhead_MouseUp()
{
    release(ScanDirection::Ahead);
}

void FastScan::FastScanBack_MouseDown()
{
    press(ScanDirection::Back);
}

void FastScan::FastScanBack_MouseUp()
{
    release(ScanDirection::Back);
}

PictureControl* FastScan::buttonOf(ScanDirection direction) const
{
    return direction == ScanDirection::Ahead ? m_music.FastScanAhead : m_music.FastScanBack;
}

void FastScan::press(ScanDirection direction)
{
    m_music.setStatus(FastScanStatus(direction));
    PictureControl* button = buttonOf(direction);
    // Pressing the button of a running automatic scan again ends it.
    if (button->picture() == pressedPicture(direction) && m_music.player().ScanLockOn)
        m_music.ScanLock_Click();
    else
        m_music.writes().setPicture(button, pressedPicture(direction));
}

void FastScan::release(ScanDirection direction)
{
    auto& player = m_music.player();
    auto& device = m_music.device();
    PictureControl* button = buttonOf(direction);
    if (!player.ScanLockOn) {
        step(direction);
        m_music.writes().setPicture(button, normalPicture(direction));
        return;
    }

    device.setTimeFormat(kTimeFormatMilliseconds);
    std::int64_t nextStepAt = m_music.services().clock.nowMs();
    while (player.ScanLockOn) {
        if (!waitForNextPass(nextStepAt))
            break;
        if (m_music.services().clock.nowMs() < nextStepAt)
            continue;
        m_music.setStatus(FastScanStatus(direction));
        step(direction);
        m_music.writes().setPicture(button, pressedPicture(direction));
        nextStepAt = m_music.services().clock.nowMs() + kScanFragmentMs;
    }
    device.setTimeFormat(kTimeFormatTmsf);
    m_music.writes().setPicture(button, normalPicture(direction));
}

bool FastScan::waitForNextPass(std::int64_t nextStepAtMs)
{
    auto& player = m_music.player();
    const auto& services = m_music.services();
    const auto wait
        = std::clamp<std::int64_t>(nextStepAtMs - services.clock.nowMs(), 0, kScanFragmentMs);
    services.events.letEventsRunWaiting(static_cast<int>(wait));
    if (player.ScanStopRequested) {
        player.ScanStopRequested = false;
        player.ScanLockOn = false;
        return false;
    }
    // A handler that ran meanwhile (Stop, Play, standby, the scan lock button) has ended the
    // scan: no step after it, or Stop would leave the disc one step past the start.
    return player.ScanLockOn;
}

void FastScan::step(ScanDirection direction)
{
    const auto& options = m_music.options();
    const auto plan = RunScanStep(m_music.device(), direction,
        static_cast<std::int32_t>(options.ScanLockInterval), options.SeekBurstOn,
        m_music.player().Playing);
    if (plan.refreshReadouts) {
        m_music.readouts().UpdateTimeReadout();
        m_music.readouts().UpdateTrackReadout();
    }
}

void FastScan::AutoScanBack()
{
    auto& player = m_music.player();
    auto& device = m_music.device();
    device.setTimeFormat(kTimeFormatMilliseconds);
    std::int64_t nextStepAt = m_music.services().clock.nowMs();
    while (player.ScanLockOn) {
        if (!waitForNextPass(nextStepAt))
            break;
        if (m_music.services().clock.nowMs() < nextStepAt)
            continue;
        // The tick may have selected TMSF while events ran.
        device.setTimeFormat(kTimeFormatMilliseconds);
        CarryOut(device,
            PlanBackwardScanSeek(
                device.Position(), static_cast<std::int32_t>(m_music.options().ScanLockInterval)));
        nextStepAt = m_music.services().clock.nowMs() + kScanFragmentMs;
    }
    device.setTimeFormat(kTimeFormatTmsf);
}

void FastScan::DoScanLockInt_Click()
{
    auto& options = m_music.options();
    m_music.setBusy(false);
    Scan dialog(static_cast<std::int32_t>(options.ScanLockInterval), &m_music);
    m_music.services().dialogs.run(dialog);
    if (const auto interval = dialog.chosenInterval())
        options.ScanLockInterval = *interval;
}

} // namespace vantrak
