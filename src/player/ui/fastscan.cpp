/*
 * Turns presses and releases of the two scan buttons into scan steps on the CD device. A press
 * shows the status and the pressed picture; the release does the seeking, one step with scan lock
 * off or a loop with it on. Both loops wait in waitForNextPass(), which lets events run, so other
 * handlers can change the shared player state while a loop is still on the stack. ScanLockOn keeps
 * a loop going: once it is cleared, the scan ends at the next check.
 */
#include "player/ui/fastscan.h"

#include "platform/cddevice.h"
#include "platform/clock.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/picturestrip.h"
#include "platform/ui/services.h"
#include "player/playermodel.h"
#include "player/ui/controlwrites.h"
#include "player/ui/pictures.h"
#include "player/ui/playerpanel.h"
#include "player/ui/readouts.h"
#include "player/ui/scandialog.h"

#include <QPushButton>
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

int disabledPicture(ScanDirection direction)
{
    return direction == ScanDirection::Ahead ? kScanAheadDisabled : kScanBackDisabled;
}

// The index matches the order of m_pressedShown: back is 0, ahead is 1.
int indexOf(ScanDirection direction)
{
    return direction == ScanDirection::Ahead ? 1 : 0;
}

} // namespace

FastScan::FastScan(PlayerPanel& panel, PlayerModel& model, CdDevice& device, ControlWrites& writes,
    const Services& services, Readouts& readouts, QWidget& window)
    : m_panel(panel)
    , m_model(model)
    , m_device(device)
    , m_writes(writes)
    , m_services(services)
    , m_readouts(readouts)
    , m_window(window)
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

// The scan pictures must be changed through here, because press() relies on the flag stored beside
// the write to recognise a running scan.
void FastScan::showPicture(ScanDirection direction, int cell)
{
    PictureControl* button
        = direction == ScanDirection::Ahead ? m_controls.FastScanAhead : m_controls.FastScanBack;
    m_writes.setPicture(button, cell);
    m_pressedShown[indexOf(direction)] = cell == pressedPicture(direction);
}

void FastScan::setScanPictures(bool enabled)
{
    for (const auto direction : { ScanDirection::Back, ScanDirection::Ahead })
        showPicture(direction, enabled ? normalPicture(direction) : disabledPicture(direction));
}

void FastScan::ScanLock_Click()
{
    auto& player = m_model.player;
    if (player.ScanLockOn) {
        m_writes.setText(m_controls.ScanLock, QString(kScanLockIsOff));
        player.ScanLockOn = false;
    } else {
        m_writes.setText(m_controls.ScanLock, QString(kScanLockIsOn));
        player.ScanLockOn = true;
    }
}

// Sets the flag first so that the toggle always takes its "off" branch. The caption and the flag
// then agree whatever the state was before, even if the lock was already off.
void FastScan::SwitchScanLockOff()
{
    m_model.player.ScanLockOn = true;
    ScanLock_Click();
}

void FastScan::press(ScanDirection direction)
{
    m_panel.setStatus(FastScanStatus(direction));
    // Pressing the button of a running automatic scan again ends it.
    if (m_pressedShown[indexOf(direction)] && m_model.player.ScanLockOn)
        ScanLock_Click();
    else
        showPicture(direction, pressedPicture(direction));
}

// With scan lock on, this does not return until the scan has ended. `player` is a reference, so
// the loop sees what handlers change while events run.
void FastScan::release(ScanDirection direction)
{
    auto& player = m_model.player;
    if (!player.ScanLockOn) {
        step(direction);
        showPicture(direction, normalPicture(direction));
        return;
    }

    m_device.setTimeFormat(kTimeFormatMilliseconds);
    // The first step is due at once, so the first wait is 0 ms and only later steps are spaced by
    // kScanFragmentMs.
    std::int64_t nextStepAt = m_services.clock.nowMs();
    while (player.ScanLockOn) {
        if (!waitForNextPass(nextStepAt))
            break;
        // The wait can come back early; the loop then waits again for the time that is left.
        if (m_services.clock.nowMs() < nextStepAt)
            continue;
        m_panel.setStatus(FastScanStatus(direction));
        step(direction);
        // Status and picture are renewed with each step, since a handler such as setScanPictures()
        // may have replaced them during the wait.
        showPicture(direction, pressedPicture(direction));
        nextStepAt = m_services.clock.nowMs() + kScanFragmentMs;
    }
    m_device.setTimeFormat(kTimeFormatTmsf);
    showPicture(direction, normalPicture(direction));
}

// The wait is clamped at both ends. A step due at 5000 with the clock at 5030 gives -30, which
// becomes 0; a clock that was set back cannot stretch the wait beyond one fragment.
bool FastScan::waitForNextPass(std::int64_t nextStepAtMs)
{
    auto& player = m_model.player;
    const auto wait
        = std::clamp<std::int64_t>(nextStepAtMs - m_services.clock.nowMs(), 0, kScanFragmentMs);
    m_services.events.letEventsRunWaiting(static_cast<int>(wait));
    if (player.ScanStopRequested) {
        // The request is used up here; left set, it would end the next automatic scan on its first
        // pass.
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
    const auto& options = m_model.options;
    const auto plan
        = RunScanStep(m_device, direction, static_cast<std::int32_t>(options.ScanLockInterval),
            options.SeekBurstOn, m_model.player.Playing);
    if (plan.refreshReadouts) {
        m_readouts.UpdateTimeReadout();
        m_readouts.UpdateTrackReadout();
    }
}

// The same loop as in release(), but without status or pictures. Each seek is planned from the
// position read in that pass, so the interval counts from where the disc has got to by then.
void FastScan::AutoScanBack()
{
    auto& player = m_model.player;
    m_device.setTimeFormat(kTimeFormatMilliseconds);
    std::int64_t nextStepAt = m_services.clock.nowMs();
    while (player.ScanLockOn) {
        if (!waitForNextPass(nextStepAt))
            break;
        if (m_services.clock.nowMs() < nextStepAt)
            continue;
        // The tick may have selected TMSF while events ran.
        m_device.setTimeFormat(kTimeFormatMilliseconds);
        CarryOut(m_device,
            PlanBackwardScanSeek(
                m_device.Position(), static_cast<std::int32_t>(m_model.options.ScanLockInterval)));
        nextStepAt = m_services.clock.nowMs() + kScanFragmentMs;
    }
    m_device.setTimeFormat(kTimeFormatTmsf);
}

// The stored interval changes only if the dialog hands one back; otherwise the old one stays.
void FastScan::DoScanLockInt_Click()
{
    auto& options = m_model.options;
    m_panel.setBusy(false);
    Scan dialog(static_cast<std::int32_t>(options.ScanLockInterval), &m_window);
    m_services.dialogs.run(dialog);
    if (const auto interval = dialog.chosenInterval())
        options.ScanLockInterval = *interval;
}

} // namespace vantrak
