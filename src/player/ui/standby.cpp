/*
 * Takes the player into standby and back out. A click on the lamp or either menu command reaches
 * StandbyLight_Click, which picks enter or leave by StandbyActive; both hand the visible changes
 * to SetStandbyMode, while blinkStandby does the work of one tick in between. What leaving needs
 * is noted on entry: which areas were open, whether the disc was playing and the tick's interval.
 * The flags the rest of the player reads live in the shared model, the others in this object.
 */
#include "player/ui/standby.h"

#include "platform/cddevice.h"
#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/picturestrip.h"
#include "platform/ui/services.h"
#include "player/playermodel.h"
#include "player/standbyrules.h"
#include "player/transportrules.h"
#include "player/ui/controlwrites.h"
#include "player/ui/fastscan.h"
#include "player/ui/locator.h"
#include "player/ui/musicmenus.h"
#include "player/ui/pictures.h"
#include "player/ui/playerpanel.h"
#include "player/ui/readouts.h"
#include "player/ui/selectionareahost.h"
#include "player/ui/transport.h"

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
constexpr QLatin1String kStandbyCaption("Vantrak 2.0 Standing By");
constexpr QLatin1String kStandbyBlankCaption("Vantrak 2.0 ");

} // namespace

Standby::Standby(PlayerPanel& panel, PlayerModel& model, CdDevice& device, ControlWrites& writes,
    const Services& services, const MusicMenus& menus, QWidget& window, StandbyPeers peers)
    : m_panel(panel)
    , m_model(model)
    , m_device(device)
    , m_writes(writes)
    , m_services(services)
    , m_menus(menus)
    , m_window(window)
    , m_peers(peers)
{
}

void Standby::StandbyLight_Click()
{
    if (!m_model.player.StandbyActive)
        enter();
    else
        leave();
}

void Standby::DoPutPlayerInStandbyMode_Click()
{
    StandbyLight_Click();
}

// SetStandbyMode shows this item only in standby, so here the toggle means leaving.
void Standby::DoStandbyOff_Click()
{
    StandbyLight_Click();
}

// The option is read when standby is left, not when it is entered, so the value at that moment
// decides.
void Standby::DoAutoRestart_Click()
{
    auto& options = m_model.options;
    const bool on = !options.AutoRestartAfterStandby;
    m_writes.setChecked(m_menus.DoAutoRestart, on);
    options.AutoRestartAfterStandby = on;
}

void Standby::enter()
{
    auto& player = m_model.player;
    // Done before the question, so the scan lock is off even when the user answers No and the
    // player stays as it was.
    m_peers.fastScan.SwitchScanLockOff();
    if (!m_model.options.SuppressMessages) {
        const bool playing = m_device.Mode() == kModePlaying;
        const int answer = m_services.boxes.show(
            StandbyQuestion(playing), kMbYesNo | kMbIconQuestion, kStandbyQuestionTitle);
        if (answer != kIdYes)
            return;
    }
    m_panel.setBusy(true);
    // The readouts keep the position where play stops.
    m_peers.readouts.UpdateTimeReadout();
    m_peers.readouts.UpdateTrackReadout();
    // Set before SetStandbyMode, which lets pending events run: a handler called from there
    // already finds the player in standby.
    player.StandbyActive = true;
    SetStandbyMode(true);
    // Must be read before the pause below, which ends play; afterwards there would be nothing to
    // tell that the disc had been running.
    player.ResumeAfterStandby = player.Playing;
    // The handler is called directly and not through SoundBar::press, so the veto flag only fills
    // the parameter and is not looked at afterwards.
    bool cancel = false;
    m_peers.transport.Pause_Click(cancel);
    // Written after the pause, so the standby text is the one that stays.
    m_panel.setStatus(kStatusStandby);
    m_panel.setBusy(false);
}

void Standby::leave()
{
    m_panel.setBusy(true);
    m_model.player.StandbyActive = false;
    SetStandbyMode(false);
    m_panel.setBusy(false);
}

// Calls must alternate between on and off. A second call with true would save the blink pace as
// the interval to return to, and note the areas it had already closed as having been closed all
// along.
void Standby::SetStandbyMode(bool on)
{
    auto& player = m_model.player;
    if (on) {
        // Noted before hiding, since the option describes the area as it is now. Leaving reopens
        // only what was open, in reverse order: locator first, then selection area.
        m_selectionWasOpen = m_model.options.SelectionExpanded;
        if (m_selectionWasOpen)
            m_peers.selectionArea.HideSelectionWindow();
        m_locatorWasOpen = player.LocatorDropped;
        if (m_locatorWasOpen)
            m_peers.locator.SliderClose_Click();
    } else {
        if (m_locatorWasOpen)
            m_peers.locator.Slider_Click();
        if (m_selectionWasOpen)
            m_peers.selectionArea.OpenSelectionWindow();
    }

    for (QLabel* readout :
        { m_controls.CurrentTrack, m_controls.ReadOut, m_controls.Status, m_controls.Counter })
        m_writes.setForeColor(readout, on ? kStandbyReadoutColor : kReadoutColor);
    m_writes.setVisible(m_controls.Elapsed, !on);
    for (QLabel* line :
        { m_controls.TitleName, m_controls.ArtistName, m_controls.SongTitle, m_controls.TotalTime })
        m_writes.setForeColor(line, on ? kStandbyLineColor : kLineColor);

    m_panel.SetTransportButtons(on ? kButtonsOff : kButtonsHalted);
    m_panel.setScanPictures(!on);
    enableControls(!on);
    if (!on)
        m_writes.setEnabled(m_controls.CDisk, true);

    // Kept in step with the picture, so the first blink after entry turns the lamp off.
    m_lampLit = on;
    m_writes.setPicture(m_controls.StandbyLight, on ? kLampLit : kLampOff);
    m_writes.setVisible(m_menus.LastSep, on);
    m_writes.setVisible(m_menus.DoStandbyOff, on);

    if (on) {
        m_services.events.letPendingEventsRun();
        // The normal interval is saved before the blink pace replaces it: a tick of 200 ms is
        // saved as 200 and set again on leaving. SaveSettings also takes this copy when the
        // program ends in standby.
        player.SavedTimerInterval = m_controls.Timer1->interval();
        m_controls.Timer1->setInterval(kStandbyBlinkMs);
        return;
    }
    if (player.ResumeAfterStandby && m_model.options.AutoRestartAfterStandby) {
        // Play resumes where the pause on entry left the disc.
        m_device.setNotify(false);
        m_device.Command(DeviceCommand::Play);
    }
    // Cleared whether or not play resumed, so the note serves one stay in standby only.
    player.ResumeAfterStandby = false;
    m_controls.Timer1->setInterval(player.SavedTimerInterval);
}

// The lamp flips at each call, the caption only while the window is minimised. A full on and off
// cycle thus takes two ticks, twice kStandbyBlinkMs.
void Standby::blinkStandby()
{
    if (m_panel.isMinimised()) {
        m_standbyCaptionShown = !m_standbyCaptionShown;
        m_writes.setCaption(&m_window,
            m_standbyCaptionShown ? QString(kStandbyCaption) : QString(kStandbyBlankCaption));
    }
    m_lampLit = !m_lampLit;
    m_writes.setPicture(m_controls.StandbyLight, m_lampLit ? kLampLit : kLampOff);
}

// Disabling a menu's action greys its title and so shuts the whole menu. StandbyLight is
// deliberately not among the controls: it has to stay clickable to end standby.
void Standby::enableControls(bool enabled)
{
    for (QMenu* menu :
        { m_menus.DoFile, m_menus.DoWinActions, m_menus.DoPlayer, m_menus.DoSettings })
        m_writes.setEnabled(menu->menuAction(), enabled);
    QWidget* const controls[] = { m_controls.Slider, m_controls.ScanLock, m_controls.Volume,
        m_controls.DropDown, m_controls.FastScanBack, m_controls.FastScanAhead };
    for (QWidget* control : controls)
        m_writes.setEnabled(control, enabled);
}

} // namespace vantrak
