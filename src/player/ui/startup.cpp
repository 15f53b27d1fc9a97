#include "player/ui/startup.h"

#include "catalogue/catalogueindex.h"
#include "catalogue/ui/disccatalogue.h"
#include "platform/cddevice.h"
#include "platform/randomsource.h"
#include "platform/singleinstance.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/twips.h"
#include "player/readoutrules.h"
#include "player/tickrules.h"
#include "player/timingpresets.h"
#include "player/ui/music.h"
#include "player/ui/soundbar.h"
#include "shell/settings.h"

#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <future>

namespace vantrak {

std::unique_ptr<Music> StartVantrak(const Services& services, CdDevice& device,
    SingleInstance& instance, const std::filesystem::path& catalogueDirectory)
{
    services.pointer.setBusy(true);
    // Only another live copy refuses the start: a lock that cannot be taken at all says
    // nothing about other copies, and refusing then would lock the user out of the player.
    if (instance.acquire() == SingleInstance::Acquired::HeldByOther) {
        services.boxes.show(QString::fromLatin1(kSecondCopyMessage), kMbOk | kMbIconCritical);
        services.pointer.setBusy(false);
        return nullptr;
    }
    ConvertCatalogueAtStart(services.boxes, catalogueDirectory);
    // The catalogue is read while the window is made; the load takes the index from there.
    auto index = std::async(std::launch::async,
        [catalogueDirectory] { return LoadCatalogueIndex(catalogueDirectory); });
    const ProfileFile settings(SettingsFilePath());
    settings.removeStaleWorkFile();
    WriteDefaultSettingsIfMissing(settings);
    auto music = std::make_unique<Music>(services, device);
    music->discCatalogue().setDirectory(catalogueDirectory);
    music->discCatalogue().loadIndexMeanwhile(std::move(index));
    music->setWindowTitle(kWindowCaption);
    music->show();
    return music;
}

Startup::Startup(Music& music)
    : m_music(music)
{
}

void Startup::Form_Load()
{
    auto& player = m_music.player();
    auto& programme = m_music.programme();
    auto& options = m_music.options();
    auto& writes = m_music.writes();

    // Only the program's own generator is seeded here; a test's source keeps its sequence.
    if (auto* generator = dynamic_cast<RandomGenerator*>(&m_music.services().random))
        generator->seedFromClock(m_music.services().clock);

    player.GoToTrackNumber = 1;
    m_music.setBusy(true);
    m_music.disc().ShowOnIdentify = true;
    player.StandbyActive = false;

    m_music.discCatalogue().LoadCatalogueIndex();
    programme.RandomProgramme = false;
    m_music.appearance().SetReadoutFonts();

    m_music.PlaceNeedleAtLeft();
    writes.setVisible(m_music.Slide, false);

    // The settings are taken in the order they apply; reading them has no effect of its own.
    const StartupSettings settings = ReadStartupSettings(m_music.settingsFile());
    applyTiming(settings);
    applyMenuChecks(settings);
    m_music.setScanPictures(false);

    m_music.PlaceLocatorClosed();
    m_music.appearance().LayOutReadouts();

    programme.ProgrammeActive = false;
    m_music.trackProgramming().selection().SelectSpecificMode();
    programme.ProgrammeIndex = -1;
    options.CollapsedHeight = static_cast<int>(pixelsToTwips(m_music.height()));

    const QPoint place(twipsToPixels(static_cast<double>(settings.left)),
        twipsToPixels(static_cast<double>(settings.top)));
    m_music.move(place);
    m_music.SetTapeLength(settings.tape);
    options.SuppressMessages = settings.SuppressMessages;
    writes.setChecked(m_music.menus.DoSuppress, settings.SuppressMessages);

    writes.setCaption(&m_music, kWindowCaption);

    m_music.Sound->Open();
    writes.setChecked(m_music.menus.DoSeekBurst, settings.SeekBurstOn);
    options.SeekBurstOn = settings.SeekBurstOn;

    checkDiscAtStart();

    m_music.TrackRange->setChecked(false);
    m_music.setReadOut(QString::number(m_music.device().Tracks()));

    if (settings.SelectionExpanded)
        m_music.OpenSelectionWindow();
    else
        writes.setEnabled(m_music.menus.DoHide, false);

    // The saved mode is reached by one turn of the mode cycle, which also draws its caption.
    player.TimeDisplayMode = PreviousTimeDisplayMode(settings.TimeDisplayMode);
    m_music.readouts().Elapsed_Click();

    options.IconClockOn = settings.IconClockOn;
    writes.setChecked(m_music.menus.DoIconOn, settings.IconClockOn);

    m_music.appearance().ApplyReadoutAppearance();
    // Top and Left place the window's frame, as the exit saves them. Before the window is
    // mapped its frame is unknown, and a resize during the load (opening the selection area)
    // would leave the move to the client area, so the window drifted at every start.
    if (QWindow* window = m_music.windowHandle())
        window->setFramePosition(place);
    m_music.setBusy(false);
    m_music.enableTimer1(true);
}

void Startup::applyTiming(const StartupSettings& settings)
{
    auto& options = m_music.options();
    options.AutoRestartAfterStandby = settings.AutoRestartAfterStandby;
    m_music.writes().setChecked(m_music.menus.DoAutoRestart, settings.AutoRestartAfterStandby);

    const int timer = UsableTimerInterval(settings.timerInterval);
    const int update = UsableUpdateInterval(settings.statusUpdateInterval);
    m_music.Timer1->setInterval(timer);
    m_music.Sound->setUpdateInterval(update);
    m_music.writes().setText(m_music.menus.DoSensitivity, SensitivityCaption(timer, update));

    options.ScanLockInterval = settings.ScanLockInterval;
}

void Startup::applyMenuChecks(const StartupSettings& settings)
{
    auto& writes = m_music.writes();
    writes.setChecked(m_music.menus.DoItalic, settings.italic);
    QFont font = m_music.Status->font();
    font.setItalic(settings.italic);
    m_music.Status->setFont(font);
    writes.setChecked(m_music.menus.DoAutoClose, settings.AutoCloseOnPlay);
    m_music.options().AutoCloseOnPlay = settings.AutoCloseOnPlay;
}

void Startup::checkDiscAtStart()
{
    auto& device = m_music.device();
    auto& player = m_music.player();
    auto& disc = m_music.disc();
    auto& writes = m_music.writes();

    if (device.Mode() == kModePlaying) {
        // Another program started the disc: show it as playing and restart nothing.
        m_music.programme().ProgrammeActive = false;
        player.Playing = true;
        player.PlayConfirmed = true;
        m_music.SetTransportButtons(kButtonsPlaying);
        m_music.discCatalogue().IdentifyDisc();
        writes.setForeColor(m_music.TitleName, kWhite);
        m_music.setTitleName(disc.DiscTitle);
        writes.setText(m_music.ArtistName, disc.DiscArtist);
        m_music.setScanPictures(true);
    } else {
        m_music.transport().FullStop();
    }

    const int mode = device.Mode();
    if (mode != kModeOpen && mode != kModePlaying) {
        disc.CurrentDiscId = ReadDiscIdentity(device);
        m_music.discCatalogue().IdentifyDisc();
        writes.setForeColor(m_music.TitleName, kYellow);
        m_music.setTitleName(disc.DiscTitle);
        writes.setText(m_music.ArtistName, ArtistLine(disc.DiscTitle, disc.DiscArtist));
    }
}

} // namespace vantrak
