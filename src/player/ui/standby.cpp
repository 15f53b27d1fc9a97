#include "player/ui/standby.h"

#include "platform/cddevice.h"
#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/picturestrip.h"
#include "player/standbyrules.h"
#include "player/transportrules.h"
#include "player/ui/music.h"
#include "player/ui/pictures.h"
#include "player/ui/soundbar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace vantrak {

namespace {

constexpr std::uint32_t kStandbyReadoutColor = kLightGrey;
constexpr std::uint32_t kStandbyLineColor = kBlack;
constexpr std::uint32_t kReadoutColor = kCyan;
constexpr std::uint32_t kLineColor = kYellow;

} // namespace

Standby::Standby(Music& music)
    : m_music(music)
{
}

void Standby::StandbyLight_Click()
{
    if (!m_music.player().StandbyActive)
        enter();
    else
        leave();
}

void Standby::DoPutPlayerInStandbyMode_Click()
{
    StandbyLight_Click();
}

void Standby::DoStandbyOff_Click()
{
    StandbyLight_Click();
}

void Standby::DoAutoRestart_Click()
{
    auto& options = m_music.options();
    const bool on = !m_music.menus.DoAutoRestart->isChecked();
    m_music.writes().setChecked(m_music.menus.DoAutoRestart, on);
    options.AutoRestartAfterStandby = on;
}

void Standby::enter()
{
    auto& player = m_music.player();
    m_music.SwitchScanLockOff();
    if (!m_music.options().SuppressMessages) {
        const bool playing = m_music.device().Mode() == kModePlaying;
        const int answer = m_music.services().boxes.show(
            StandbyQuestion(playing), kMbYesNo | kMbIconQuestion, kStandbyQuestionTitle);
        if (answer != kIdYes)
            return;
    }
    m_music.setBusy(true);
    // The readouts keep the position where play stops.
    m_music.readouts().UpdateTimeReadout();
    m_music.readouts().UpdateTrackReadout();
    player.StandbyActive = true;
    SetStandbyMode(true);
    player.ResumeAfterStandby = player.Playing;
    bool cancel = false;
    m_music.transport().Pause_Click(cancel);
    m_music.setStatus(kStatusStandby);
    m_music.setBusy(false);
}

void Standby::leave()
{
    m_music.setBusy(true);
    m_music.player().StandbyActive = false;
    SetStandbyMode(false);
    m_music.setBusy(false);
}

void Standby::SetStandbyMode(bool on)
{
    auto& player = m_music.player();
    auto& writes = m_music.writes();
    auto& menus = m_music.menus;
    if (on) {
        m_selectionWasOpen = m_music.options().SelectionExpanded;
        if (m_selectionWasOpen)
            m_music.HideSelectionWindow();
        m_locatorWasOpen = player.LocatorDropped;
        if (m_locatorWasOpen)
            m_music.SliderClose_Click();
    } else {
        if (m_locatorWasOpen)
            m_music.Slider_Click();
        if (m_selectionWasOpen)
            m_music.OpenSelectionWindow();
    }

    for (QLabel* readout :
        { m_music.CurrentTrack, m_music.ReadOut, m_music.Status, m_music.Counter })
        writes.setForeColor(readout, on ? kStandbyReadoutColor : kReadoutColor);
    writes.setVisible(m_music.Elapsed, !on);
    for (QLabel* line :
        { m_music.TitleName, m_music.ArtistName, m_music.SongTitle, m_music.TotalTime })
        writes.setForeColor(line, on ? kStandbyLineColor : kLineColor);

    m_music.SetTransportButtons(on ? kButtonsOff : kButtonsHalted);
    m_music.setScanPictures(!on);
    enableControls(!on);
    if (!on)
        writes.setEnabled(m_music.CDisk, true);

    writes.setPicture(m_music.StandbyLight, on ? kLampLit : kLampOff);
    writes.setVisible(menus.LastSep, on);
    writes.setVisible(menus.DoStandbyOff, on);

    if (on) {
        m_music.services().events.letPendingEventsRun();
        player.SavedTimerInterval = m_music.Timer1->interval();
        m_music.Timer1->setInterval(kStandbyBlinkMs);
        return;
    }
    if (player.ResumeAfterStandby && m_music.options().AutoRestartAfterStandby) {
        // Play resumes where the pause on entry left the disc.
        auto& device = m_music.device();
        device.setNotify(false);
        device.Command(DeviceCommand::Play);
    }
    player.ResumeAfterStandby = false;
    m_music.Timer1->setInterval(player.SavedTimerInterval);
}

void Standby::enableControls(bool enabled)
{
    auto& writes = m_music.writes();
    auto& menus = m_music.menus;
    for (QMenu* menu : { menus.DoFile, menus.DoWinActions, menus.DoPlayer, menus.DoSettings })
        writes.setEnabled(menu->menuAction(), enabled);
    QWidget* const controls[] = { m_music.Slider, m_music.ScanLock, m_music.Volume,
        m_music.DropDown, m_music.FastScanBack, m_music.FastScanAhead };
    for (QWidget* control : controls)
        writes.setEnabled(control, enabled);
}

} // namespace vantrak
