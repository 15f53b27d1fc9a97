/*
 * Brings a freshly built player window to its running state. Form_Load resets the model, reads the
 * settings once into a single structure and applies them step by step, opens the device, looks at
 * the disc and finally starts the tick. Options usually go to two places, the model and the menu's
 * check mark, and the two have to agree. The order carries much of the meaning: the device must be
 * open before its mode or tracks are asked for, and the height of the closed window must be
 * measured before the selection area opens.
 */
#include "player/ui/startup.h"

#include "catalogue/ui/disccatalogue.h"
#include "platform/cddevice.h"
#include "platform/randomsource.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/twips.h"
#include "player/playermodel.h"
#include "player/readoutrules.h"
#include "player/tickrules.h"
#include "player/timingpresets.h"
#include "player/ui/controlwrites.h"
#include "player/ui/locator.h"
#include "player/ui/musicmenus.h"
#include "player/ui/playerpanel.h"
#include "player/ui/readouts.h"
#include "player/ui/selectionareahost.h"
#include "player/ui/soundbar.h"
#include "player/ui/transport.h"
#include "programming/ui/selection.h"
#include "programming/ui/trackprogramming.h"
#include "shell/settings.h"
#include "shell/ui/readoutappearance.h"

#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

namespace vantrak {

Startup::Startup(PlayerPanel& panel, PlayerModel& model, CdDevice& device, ControlWrites& writes,
    const Services& services, const ProfileFile& settingsFile, const MusicMenus& menus,
    QWidget& window, StartupPeers peers)
    : m_panel(panel)
    , m_model(model)
    , m_device(device)
    , m_writes(writes)
    , m_services(services)
    , m_settingsFile(settingsFile)
    , m_menus(menus)
    , m_window(window)
    , m_peers(peers)
{
}

void Startup::Form_Load()
{
    auto& player = m_model.player;
    auto& programme = m_model.programme;
    auto& options = m_model.options;

    // Only the program's own generator is seeded here; a test's source keeps its sequence.
    if (auto* generator = dynamic_cast<RandomGenerator*>(&m_services.random))
        generator->seedFromClock(m_services.clock);

    player.GoToTrackNumber = 1;
    // The player stays busy through the whole load, until just before the tick is enabled.
    m_panel.setBusy(true);
    m_model.disc.ShowOnIdentify = true;
    player.StandbyActive = false;

    m_peers.discCatalogue.LoadCatalogueIndex();
    programme.RandomProgramme = false;
    m_peers.appearance.SetReadoutFonts();

    m_peers.locator.PlaceNeedleAtLeft();
    m_writes.setVisible(m_controls.Slide, false);

    // The settings are taken in the order they apply; reading them has no effect of its own.
    const StartupSettings settings = ReadStartupSettings(m_settingsFile);
    // Runs before Sound->Open(), so the status timer starts at the saved pace and not at the
    // device's initial one.
    applyTiming(settings);
    applyMenuChecks(settings);
    // Off for now; checkDiscAtStart turns the pictures on again when it finds the disc playing.
    m_panel.setScanPictures(false);

    m_peers.locator.PlaceLocatorClosed();
    m_peers.appearance.LayOutReadouts();

    programme.ProgrammeActive = false;
    m_peers.trackProgramming.selection().SelectSpecificMode();
    programme.ProgrammeIndex = -1;
    // Kept in twips, with the fraction cut off: at 15 twips to the pixel, 300 pixels give 4500. It
    // is measured here because opening the selection area further down changes the height.
    options.CollapsedHeight = static_cast<int>(pixelsToTwips(m_window.height()));

    // The reverse of what SaveSettings does with x and y: at 96 dpi a saved left of 1500 twips
    // becomes 100 pixels.
    const QPoint place(twipsToPixels(static_cast<double>(settings.left)),
        twipsToPixels(static_cast<double>(settings.top)));
    // A first placement, which stands if the window has no native handle yet; otherwise the frame
    // is placed again at the end, after the changes of height.
    m_window.move(place);
    m_peers.selectionArea.SetTapeLength(settings.tape);
    options.SuppressMessages = settings.SuppressMessages;
    m_writes.setChecked(m_menus.DoSuppress, settings.SuppressMessages);

    m_writes.setCaption(&m_window, kWindowCaption);

    // Everything below that asks the device for its mode, tracks or identity depends on this call.
    // It also hides the three unused buttons and starts the status timer.
    m_controls.Sound->Open();
    m_writes.setChecked(m_menus.DoSeekBurst, settings.SeekBurstOn);
    options.SeekBurstOn = settings.SeekBurstOn;

    // Needs the open device, and comes before the track count so that the count is written over
    // whatever the check left in the readout.
    checkDiscAtStart();

    m_controls.TrackRange->setChecked(false);
    m_panel.setReadOut(QString::number(m_device.Tracks()));

    // When the area stays closed there is nothing to hide, so only the menu's hide command is
    // disabled.
    if (settings.SelectionExpanded)
        m_peers.selectionArea.OpenSelectionWindow();
    else
        m_writes.setEnabled(m_menus.DoHide, false);

    // The saved mode is reached by one turn of the mode cycle, which also draws its caption.
    player.TimeDisplayMode = PreviousTimeDisplayMode(settings.TimeDisplayMode);
    m_peers.readouts.Elapsed_Click();

    options.IconClockOn = settings.IconClockOn;
    m_writes.setChecked(m_menus.DoIconOn, settings.IconClockOn);

    m_peers.appearance.ApplyReadoutAppearance();
    // Top and Left place the window's frame, as the exit saves them. Before the window is
    // mapped its frame is unknown, and a resize during the load (opening the selection area)
    // would leave the move to the client area, so the window drifted at every start.
    if (QWindow* window = m_window.windowHandle())
        window->setFramePosition(place);
    m_panel.setBusy(false);
    // Comes last, so that no tick of Timer1 meets a half-loaded player. Its interval was already
    // set in applyTiming.
    m_panel.enableTimer1(true);
}

void Startup::applyTiming(const StartupSettings& settings)
{
    auto& options = m_model.options;
    options.AutoRestartAfterStandby = settings.AutoRestartAfterStandby;
    m_writes.setChecked(m_menus.DoAutoRestart, settings.AutoRestartAfterStandby);

    // Both saved numbers pass through the Usable functions first, and the menu text is made from
    // the results. The timers and the caption therefore agree even when the file held a number
    // that had to be replaced.
    const int timer = UsableTimerInterval(settings.timerInterval);
    const int update = UsableUpdateInterval(settings.statusUpdateInterval);
    m_controls.Timer1->setInterval(timer);
    m_controls.Sound->setUpdateInterval(update);
    m_writes.setText(m_menus.DoSensitivity, SensitivityCaption(timer, update));

    options.ScanLockInterval = settings.ScanLockInterval;
}

void Startup::applyMenuChecks(const StartupSettings& settings)
{
    m_peers.appearance.ShowItalic(settings.italic);
    m_writes.setChecked(m_menus.DoAutoClose, settings.AutoCloseOnPlay);
    m_model.options.AutoCloseOnPlay = settings.AutoCloseOnPlay;
}

// The disc's mode decides what is shown. Playing: the display is set as for running play and the
// disc is left alone. Any other mode: FullStop runs first, then the disc is identified, except in
// kModeOpen, where the identification is skipped. The title is white for a playing disc and yellow
// for one at rest.
void Startup::checkDiscAtStart()
{
    auto& player = m_model.player;
    auto& disc = m_model.disc;

    if (m_device.Mode() == kModePlaying) {
        // Another program started the disc: show it as playing and restart nothing.
        m_model.programme.ProgrammeActive = false;
        // No play command was sent from here, so both flags are set by hand to match what the
        // device is already doing.
        player.Playing = true;
        player.PlayConfirmed = true;
        m_panel.SetTransportButtons(kButtonsPlaying);
        m_peers.discCatalogue.IdentifyDisc();
        m_writes.setForeColor(m_controls.TitleName, kWhite);
        m_panel.setTitleName(disc.DiscTitle);
        m_panel.setArtistLine(disc.DiscArtist);
        m_panel.setScanPictures(true);
    } else {
        m_peers.transport.FullStop();
    }

    // Asked again and not reused from above, because FullStop may have changed the mode in the
    // meantime.
    const int mode = m_device.Mode();
    if (mode != kModeOpen && mode != kModePlaying) {
        // The identity goes into the model before IdentifyDisc, which is given no argument. Title
        // and artist are read from the model only after that call.
        disc.CurrentDiscId = ReadDiscIdentity(m_device);
        m_peers.discCatalogue.IdentifyDisc();
        m_writes.setForeColor(m_controls.TitleName, kYellow);
        m_panel.setTitleName(disc.DiscTitle);
        m_panel.setArtistLine(ArtistLine(disc.DiscTitle, disc.DiscArtist));
    }
}

} // namespace vantrak
