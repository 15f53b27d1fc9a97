/*
 * Opens the player's small dialogs and carries their answers back to the device, the model and the
 * menus. Each dialog is built on the stack from the present values and run, then asked for an
 * optional result; an empty one changes nothing. A chosen track needs more work: goToTrack
 * prepares the device, carries out a seek plan and drops the current programme. The sensitivity
 * handler reads its timers through the pointers given to setControls, so that call has to come
 * first.
 */
#include "player/ui/playerdialogs.h"

#include "platform/cddevice.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/services.h"
#include "player/gototrack.h"
#include "player/playermodel.h"
#include "player/readoutrules.h"
#include "player/sensitivity.h"
#include "player/timingpresets.h"
#include "player/ui/chgtrackdialog.h"
#include "player/ui/controlwrites.h"
#include "player/ui/musicmenus.h"
#include "player/ui/playerpanel.h"
#include "player/ui/readouts.h"
#include "player/ui/seeksetdialog.h"
#include "player/ui/sensdialog.h"
#include "player/ui/soundbar.h"

#include <QAction>
#include <QTimer>

namespace vantrak {

PlayerDialogs::PlayerDialogs(PlayerPanel& panel, PlayerModel& model, CdDevice& device,
    ControlWrites& writes, const Services& services, const MusicMenus& menus, Readouts& readouts,
    QWidget& window)
    : m_panel(panel)
    , m_model(model)
    , m_device(device)
    , m_writes(writes)
    , m_services(services)
    , m_menus(menus)
    , m_readouts(readouts)
    , m_window(window)
{
}

void PlayerDialogs::GoToIt_Click()
{
    ChgTrack dialog(m_model.player.GoToTrackNumber, m_model.readOut(), m_services.boxes, &m_window);
    m_services.dialogs.run(dialog);
    if (const auto track = dialog.chosenTrack())
        goToTrack(*track);
}

void PlayerDialogs::DoGoToIt_Click()
{
    GoToIt_Click();
}

void PlayerDialogs::goToTrack(int track)
{
    auto& player = m_model.player;
    auto& programme = m_model.programme;
    m_panel.setBusy(true);
    // Marked as stopped by the user, so the tick's rewind leaves the new position alone.
    if (m_model.status() == kStatusStopped) {
        player.Paused = true;
        m_panel.setStatus(kStatusPaused);
    }
    // Track numbers are TMSF positions, whatever a scan left selected.
    m_device.setTimeFormat(kTimeFormatTmsf);
    const auto plan = PlanGoToTrack(track, player.Playing, m_model.options.SeekBurstOn);
    CarryOut(m_device, plan.steps);
    // A jump by hand ends programmed and random play, and index -1 points at no entry. Cleared
    // before the refresh below, because a changed track readout leads to ShowTrackTitle, which
    // leaves the list alone while either flag is set.
    programme.ProgrammeActive = false;
    programme.RandomProgramme = false;
    programme.ProgrammeIndex = -1;
    m_panel.setBusy(false);
    player.GoToTrackNumber = track;
    if (plan.refreshReadouts) {
        m_readouts.UpdateTimeReadout();
        m_readouts.UpdateTrackReadout();
    }
}

void PlayerDialogs::DoSeekBurst_Click()
{
    auto& options = m_model.options;
    SeekSet dialog(options.SeekBurstOn, &m_window);
    m_services.dialogs.run(dialog);
    if (const auto on = dialog.chosen()) {
        // The menu's check mark and the option goToTrack plans with change together.
        m_writes.setChecked(m_menus.DoSeekBurst, *on);
        options.SeekBurstOn = *on;
    }
}

void PlayerDialogs::DoSensitivity_Click()
{
    // The dialog starts from the intervals in force now, read from the timers themselves.
    Sens dialog({ m_controls.Timer1->interval(), m_controls.Sound->updateInterval() }, &m_window);
    m_services.dialogs.run(dialog);
    if (const auto pair = dialog.chosen()) {
        m_controls.Timer1->setInterval(pair->timerMs);
        m_controls.Sound->setUpdateInterval(pair->updateMs);
        m_writes.setText(m_menus.DoSensitivity, SensitivityCaption(pair->timerMs, pair->updateMs));
    }
}

} // namespace vantrak
