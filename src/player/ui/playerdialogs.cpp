#include "player/ui/playerdialogs.h"

#include "platform/cddevice.h"
#include "platform/ui/dialogrunner.h"
#include "player/gototrack.h"
#include "player/readoutrules.h"
#include "player/sensitivity.h"
#include "player/timingpresets.h"
#include "player/ui/chgtrackdialog.h"
#include "player/ui/music.h"
#include "player/ui/seeksetdialog.h"
#include "player/ui/sensdialog.h"
#include "player/ui/soundbar.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

namespace vantrak {

PlayerDialogs::PlayerDialogs(Music& music)
    : m_music(music)
{
}

void PlayerDialogs::GoToIt_Click()
{
    const auto& services = m_music.services();
    ChgTrack dialog(
        m_music.player().GoToTrackNumber, m_music.model().readOut(), services.boxes, &m_music);
    services.dialogs.run(dialog);
    if (const auto track = dialog.chosenTrack())
        goToTrack(*track);
}

void PlayerDialogs::DoGoToIt_Click()
{
    GoToIt_Click();
}

void PlayerDialogs::goToTrack(int track)
{
    auto& player = m_music.player();
    auto& programme = m_music.programme();
    auto& device = m_music.device();
    m_music.setBusy(true);
    // Marked as stopped by the user, so the tick's rewind leaves the new position alone.
    if (m_music.model().status() == kStatusStopped) {
        player.Paused = true;
        m_music.setStatus(kStatusPaused);
    }
    // Track numbers are TMSF positions, whatever a scan left selected.
    device.setTimeFormat(kTimeFormatTmsf);
    const auto plan = PlanGoToTrack(track, player.Playing, m_music.options().SeekBurstOn);
    CarryOut(device, plan.steps);
    programme.ProgrammeActive = false;
    programme.RandomProgramme = false;
    programme.ProgrammeIndex = -1;
    m_music.setBusy(false);
    player.GoToTrackNumber = track;
    if (plan.refreshReadouts) {
        m_music.readouts().UpdateTimeReadout();
        m_music.readouts().UpdateTrackReadout();
    }
}

void PlayerDialogs::DoSeekBurst_Click()
{
    QAction* item = m_music.menus.DoSeekBurst;
    SeekSet dialog(item->isChecked(), &m_music);
    m_music.services().dialogs.run(dialog);
    if (const auto on = dialog.chosen()) {
        m_music.writes().setChecked(item, *on);
        m_music.options().SeekBurstOn = *on;
    }
}

void PlayerDialogs::DoSensitivity_Click()
{
    Sens dialog({ m_music.Timer1->interval(), m_music.Sound->updateInterval() }, &m_music);
    m_music.services().dialogs.run(dialog);
    if (const auto pair = dialog.chosen()) {
        m_music.Timer1->setInterval(pair->timerMs);
        m_music.Sound->setUpdateInterval(pair->updateMs);
        m_music.writes().setText(
            m_music.menus.DoSensitivity, SensitivityCaption(pair->timerMs, pair->updateMs));
    }
}

} // namespace vantrak
