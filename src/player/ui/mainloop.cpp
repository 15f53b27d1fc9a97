#include "player/ui/mainloop.h"

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/colors.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/picturestrip.h"
#include "player/readoutrules.h"
#include "player/tickplan.h"
#include "player/tickrules.h"
#include "player/ui/music.h"
#include "player/ui/pictures.h"
#include "player/ui/soundbar.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace vantrak {

namespace {

constexpr QLatin1String kStandbyCaption("Vantrak 2.0 Standing By");
constexpr QLatin1String kStandbyBlankCaption("Vantrak 2.0 ");

} // namespace

MainLoop::MainLoop(Music& music)
    : m_music(music)
{
}

void MainLoop::Timer1_Timer()
{
    auto& device = m_music.device();
    // Every way out of the tick tells the watchers once it is over.
    const struct Ended {
        Music& music;
        ~Ended() { music.Timer1_Ended(); }
    } ended { m_music };

    TickReading reading;
    // A parked player leaves the drive alone; otherwise the tick works in TMSF.
    if (!m_music.player().StandbyActive) {
        // A disc that could no longer be read while it played (an image cut short under it):
        // the drive has let go of it, and the user hears why the music stopped, once. The next
        // tick finds no disc and stops the player as for any disc taken out.
        if (const std::string problem = device.drive().takeProblem(); !problem.empty()) {
            m_music.services().boxes.show(
                QString::fromStdString(problem), kMbOk | kMbIconExclamation);
            return;
        }
        if (device.TimeFormat() != kTimeFormatTmsf)
            device.setTimeFormat(kTimeFormatTmsf);
        reading.position = device.Position();
        reading.mode = device.Mode();
        reading.trackLength = device.TrackLength();
    }
    const QString titleAtStart = m_music.model().titleName();
    const int tracksAtStart = m_music.model().tracks();

    // A tick run from inside a handler of this one (by events it lets through) plans on its
    // own: the plans kept for the next tick are the ones this tick is carrying out.
    const bool outer = !m_planning;
    TickPlan nested;
    m_planning = true;
    const struct Planning {
        bool& planning;
        bool outer;
        ~Planning()
        {
            if (outer)
                planning = false;
        }
    } planning { m_planning, outer };

    std::optional<TickPhase> phase = TickPhase::Start;
    while (phase) {
        if (*phase == TickPhase::AfterHandOver)
            reading.modeNow = device.Mode();
        const auto fill = [&](TickSnapshot& kept) {
            return snapshot(kept, *phase, reading, titleAtStart, tracksAtStart);
        };
        if (!outer) {
            TickSnapshot now;
            fill(now);
            PlanTick(now, nested);
        }
        const TickPlan& plan = outer ? m_planner.plan(*phase, fill) : nested;
        for (const auto& step : plan.steps)
            apply(step);
        phase = plan.next;
    }
    m_music.model().publish();
}

namespace {

// Brings `kept` to `value`; says whether it was different.
template <typename T> inline bool update(T& kept, const T& value)
{
    if (kept == value)
        return false;
    kept = value;
    return true;
}

inline bool update(QString& kept, const QString& value)
{
    // The same buffer, the same characters: nothing to compare.
    if (kept.isSharedWith(value) && kept.constData() == value.constData()
        && kept.size() == value.size())
        return false;
    const bool changed = kept != value;
    // Equal text is shared from now on, and the next look at it costs nothing.
    kept = value;
    return changed;
}

} // namespace

bool MainLoop::snapshot(TickSnapshot& s, TickPhase phase, const TickReading& reading,
    const QString& titleAtStart, int tracksAtStart) const
{
    const auto& model = m_music.model();
    bool changed = update(s.phase, phase);
    changed |= update(s.device, reading);
    changed |= update(s.standby, model.player.StandbyActive);
    changed |= update(s.playing, model.player.Playing);
    changed |= update(s.paused, model.player.Paused);
    changed |= update(s.playConfirmed, model.player.PlayConfirmed);
    changed |= update(s.lastMode, model.player.LastMode);
    changed |= update(s.locatorDropped, model.player.LocatorDropped);
    changed |= update(s.programmeActive, model.programme.ProgrammeActive);
    changed |= update(s.randomProgramme, model.programme.RandomProgramme);
    changed |= update(s.iconClockOn, model.options.IconClockOn);
    changed |= update(s.status, model.status());
    changed |= update(s.currentTrack, model.currentTrack());
    changed |= update(s.discTitle, model.disc.DiscTitle);
    changed |= update(s.discArtist, model.disc.DiscArtist);
    changed |= update(s.titleAtStart, titleAtStart);
    changed |= update(s.tracksAtStart, tracksAtStart);
    // The window's controls are looked at only where the plan asks about them.
    const bool stopped = reading.mode == kModeStopped;
    changed |= update(s.minimised, model.options.IconClockOn && m_music.isMinimised());
    changed |= update(
        s.anyTransportEnabled, reading.mode == kModeOpen && m_music.Sound->anyTransportEnabled());
    changed |= update(s.playSelectedEnabled, stopped && m_music.PlaySelected->isEnabled());
    changed |= update(s.specificChecked, stopped && m_music.Specific->isChecked());
    return changed;
}

QWidget* MainLoop::controlOf(TickControl control) const
{
    switch (control) {
    case TickControl::PlaySelected:
        return m_music.PlaySelected;
    case TickControl::ScanLock:
        return m_music.ScanLock;
    case TickControl::Save:
        return m_music.Save;
    case TickControl::SongTitle:
        return m_music.SongTitle;
    case TickControl::TotalTime:
        return m_music.TotalTime;
    case TickControl::CDisk:
        return m_music.CDisk;
    }
    return nullptr;
}

void MainLoop::apply(const TickStep& step)
{
    auto& device = m_music.device();
    auto& player = m_music.player();
    auto& programme = m_music.programme();
    auto& disc = m_music.disc();
    auto& writes = m_music.writes();
    using Kind = TickStep::Kind;

    switch (step.kind) {
    case Kind::SetPlaying:
        player.Playing = step.flag;
        break;
    case Kind::SetProgrammeActive:
        programme.ProgrammeActive = step.flag;
        break;
    case Kind::SetRandomProgramme:
        programme.RandomProgramme = step.flag;
        break;
    case Kind::ResetProgrammeIndex:
        programme.ProgrammeIndex = -1;
        break;
    case Kind::SetPlayConfirmed:
        player.PlayConfirmed = step.flag;
        break;
    case Kind::SetLastMode:
        player.LastMode = step.number;
        break;
    case Kind::SetLastModeToDevice:
        player.LastMode = device.Mode();
        break;
    case Kind::ClearDiscTitle:
        disc.DiscTitle.clear();
        break;
    case Kind::SetShowOnIdentify:
        disc.ShowOnIdentify = true;
        break;
    case Kind::ReadDiscIdentity:
        disc.CurrentDiscId = ReadDiscIdentity(device);
        break;
    case Kind::SetStatus:
        m_music.setStatus(step.text);
        break;
    case Kind::ShowDeviceTrackCount:
        m_music.setReadOut(QString::number(device.Tracks()));
        break;
    case Kind::SetCurrentTrack:
        m_music.setCurrentTrack(step.text);
        break;
    case Kind::SetCounter:
        writes.setText(m_music.Counter, step.text);
        break;
    case Kind::Enable:
        writes.setEnabled(controlOf(step.control), step.flag);
        break;
    case Kind::Show:
        writes.setVisible(controlOf(step.control), step.flag);
        break;
    case Kind::SetTransportButtons:
        m_music.SetTransportButtons(step.buttons);
        break;
    case Kind::ScanPictures:
        m_music.setScanPictures(step.flag);
        break;
    case Kind::PaintLocatorButton:
        m_music.PaintLocatorButton(step.flag ? kDarkGrey : kLightGrey);
        break;
    case Kind::ClearTrackList:
        writes.clear(m_music.TrackList);
        break;
    case Kind::ClearTitleLines:
        m_music.setTitleName(QString());
        writes.setForeColor(m_music.TitleName, kWhite);
        writes.setText(m_music.ArtistName, QString());
        break;
    case Kind::ShowDiscTitle:
        m_music.setTitleName(step.text);
        writes.setForeColor(m_music.TitleName, kYellow);
        writes.setText(m_music.ArtistName, step.text2);
        break;
    case Kind::HighlightFirstProgrammeEntry:
        if (m_music.Selected->count() > 0)
            writes.setCurrentRow(m_music.Selected, 0);
        break;
    case Kind::EndBusy:
        if (m_music.services().pointer.isBusy())
            m_music.setBusy(false);
        break;
    case Kind::SetDeviceTrack:
        device.setTrack(step.number);
        break;
    case Kind::BlinkStandby:
        blinkStandby();
        break;
    case Kind::CaptionReadout:
        m_music.readouts().CaptionReadout();
        break;
    case Kind::UpdateTimeReadout:
        m_music.readouts().UpdateTimeReadout();
        break;
    case Kind::UpdateTrackReadout:
        m_music.readouts().UpdateTrackReadout();
        break;
    case Kind::ShowTrackTitle:
        m_music.readouts().ShowTrackTitle(step.number);
        break;
    case Kind::FullStop:
        m_music.transport().FullStop();
        break;
    case Kind::IdentifyDisc:
        m_music.discCatalogue().IdentifyDisc();
        break;
    case Kind::CloseLocator:
        m_music.CloseLocator();
        break;
    case Kind::DrawLocatorScale:
        m_music.DrawLocatorScale();
        break;
    case Kind::PlaceNeedle:
        m_music.PlaceNeedle(step.position);
        break;
    case Kind::HandOver:
        m_music.trackProgramming().sequencer().HandOver(step.length, step.position);
        break;
    }
}

void MainLoop::blinkStandby()
{
    auto& writes = m_music.writes();
    if (m_music.isMinimised()) {
        m_standbyCaptionShown = !m_standbyCaptionShown;
        writes.setCaption(&m_music,
            m_standbyCaptionShown ? QString(kStandbyCaption) : QString(kStandbyBlankCaption));
    }
    const bool lit = m_music.StandbyLight->picture() == kLampLit;
    writes.setPicture(m_music.StandbyLight, lit ? kLampOff : kLampLit);
}

void MainLoop::Sound_StatusUpdate()
{
    auto& player = m_music.player();
    if (player.StandbyActive)
        return;
    auto& device = m_music.device();
    auto& writes = m_music.writes();
    const int mode = device.Mode();
    if (mode == kModePlaying) {
        m_music.readouts().ShowPlayingStatus();
        player.Playing = true;
        player.PlayConfirmed = true;
    } else if (mode == kModeOpen) {
        m_music.setStatus(kStatusInsertCd);
        m_music.setTitleName(QString());
        writes.setText(m_music.ArtistName, QString());
        player.PlayConfirmed = false;
        writes.setText(m_music.Counter, kNoTime);
        if (m_music.model().readOut() != QLatin1String("0"))
            m_music.setReadOut(kNoTracks);
        if (m_music.model().currentTrack() != QLatin1String("0"))
            m_music.setCurrentTrack(kNoTracks);
        device.setTrack(1);
        device.setFrom(1);
        player.Playing = false;
        m_music.programme().ProgrammeActive = false;
    } else if (mode == kModeStopped) {
        m_music.setStatus(HaltedStatusText(player.Paused));
    }
    player.LastMode = mode;
    m_music.model().publish();
}

void MainLoop::Sound_Done()
{
    m_music.player().LastMode = m_music.device().Mode();
}

void MainLoop::Form_Resize()
{
    if (!m_music.isMinimised())
        m_music.writes().setCaption(&m_music, kWindowCaption);
}

} // namespace vantrak
