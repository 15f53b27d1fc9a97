#include "programming/ui/playsequencer.h"

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/dialogsupport.h"
#include "player/readoutrules.h"
#include "player/ui/music.h"
#include "programming/sequencer.h"
#include "programming/ui/listlines.h"
#include "programming/ui/selection.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vantrak {

PlaySequencer::PlaySequencer(Music& music)
    : m_music(music)
{
}

void PlaySequencer::PlaySelection()
{
    const TrackLines selected = linesOf(m_music.Selected);
    const TrackLines randomTracks = linesOf(m_music.RandomTracks);
    const std::u16string caption = toU16(m_music.PlaySelected->text());
    const std::u16string fromText = toU16(m_music.FromTrack->text());
    const std::u16string toText = toU16(m_music.ToTrack->text());
    auto& device = m_music.device();

    SequencerContext context;
    context.playSelectedCaption = caption;
    context.autoCloseOnPlay = m_music.options().AutoCloseOnPlay;
    context.deviceMode = device.Mode();
    context.discTracks = device.Tracks();
    context.programmeIndex = m_music.programme().ProgrammeIndex;
    context.selected = selected;
    context.randomTracks = randomTracks;
    context.fromTrackText = fromText;
    context.toTrackText = toText;
    carryOut(PlanPlaySelection(context));
    m_music.enableTimer1(true);
}

void PlaySequencer::carryOut(const SequencerPlan& plan)
{
    auto& device = m_music.device();
    auto& programme = m_music.programme();
    auto& player = m_music.player();
    auto& writes = m_music.writes();

    if (plan.hideSelectionWindow)
        m_music.HideSelectionWindow();
    if (plan.message)
        showMessage(m_music.services().boxes, *plan.message);

    if (plan.programmeActive)
        programme.ProgrammeActive = *plan.programmeActive;
    if (plan.enablePlaySelected)
        writes.setEnabled(m_music.PlaySelected, true);
    if (plan.programmeIndex)
        programme.ProgrammeIndex = *plan.programmeIndex;
    if (plan.playing)
        player.Playing = *plan.playing;
    if (plan.randomProgramme && plan.step == SequencerStep::EndOfProgramme)
        programme.RandomProgramme = *plan.randomProgramme;
    if (plan.rangeActive)
        programme.RangeActive = *plan.rangeActive;
    if (plan.focusFromTrack)
        m_music.FromTrack->setFocus(Qt::OtherFocusReason);
    if (plan.fullStop)
        m_music.transport().FullStop();

    if (plan.step != SequencerStep::PlayEntry && plan.step != SequencerStep::PlayRange)
        return;

    if (plan.from)
        device.setFrom(*plan.from);
    if (plan.to)
        device.setTo(*plan.to);
    if (plan.step == SequencerStep::PlayRange) {
        m_music.setCurrentTrack(toQString(*plan.currentTrack));
        device.setTrack(*plan.selectTrack);
        IssueCommand(device, DeviceCommand::Play);
        programme.RandomProgramme = false;
        return;
    }

    QListWidget* list
        = plan.list == ProgrammeList::Selected ? m_music.Selected : m_music.RandomTracks;
    writes.setCurrentRow(list, *plan.highlight);
    device.setTrack(*plan.selectTrack);
    const TransportSet& b = *plan.buttons;
    m_music.SetTransportButtons({ b.prev, b.next, b.play, b.pause, b.stop, b.eject });
    programme.RandomProgramme = *plan.randomProgramme;
    writes.setText(m_music.SongTitle, toQString(*plan.songTitle));
    IssueCommand(device, DeviceCommand::Play);
    player.TrackLengthSeconds = TrackLengthInSeconds(device.TrackLength());
    m_music.setCurrentTrack(toQString(*plan.currentTrack));
}

void PlaySequencer::HandOver(long trackLengthSeconds, std::int32_t position)
{
    // Most ticks are far from an entry's end: spare them copying the lists.
    if (trackLengthSeconds - SecondsIntoTrack(position) > kHandOverSeconds)
        return;
    const auto& programme = m_music.programme();
    const TrackLines selected = linesOf(m_music.Selected);
    const TrackLines randomTracks = linesOf(m_music.RandomTracks);

    HandOverContext context;
    context.trackLengthSeconds = trackLengthSeconds;
    context.secondsIntoTrack = SecondsIntoTrack(position);
    context.programmeActive = programme.ProgrammeActive;
    context.randomProgramme = programme.RandomProgramme;
    context.programmeIndex = programme.ProgrammeIndex;
    context.selected = selected;
    context.randomTracks = randomTracks;
    const HandOverPlan plan = PlanHandOver(context);
    if (!plan.runPlaySelection)
        return;

    if (plan.seekTrack) {
        // Move the drive to the next entry's track ahead of the play that starts it, and keep
        // the tick from handing over twice before that play has begun.
        auto& device = m_music.device();
        device.setTo(*plan.seekTrack);
        device.setTrack(*plan.seekTrack);
        IssueCommand(device, DeviceCommand::Seek);
        m_music.player().TrackLengthSeconds = TrackLengthInSeconds(device.TrackLength());
        m_music.enableTimer1(false);
    }
    PlaySelection();
}

void PlaySequencer::DoPlay_Click()
{
    m_music.trackProgramming().selection().choose(SelectionOption::Specific);
    m_music.programme().ProgrammeIndex = -1;
    IssueCommand(m_music.device(), DeviceCommand::Stop);
    m_music.player().Playing = false;
    PlaySelection();
}

void PlaySequencer::DoPlayRandom_Click()
{
    m_music.trackProgramming().selection().choose(SelectionOption::Random);
    m_music.setStatus(kStatusPaused);
    m_music.player().Paused = true;
    m_music.programme().ProgrammeIndex = -1;
    IssueCommand(m_music.device(), DeviceCommand::Stop);
    m_music.player().Playing = false;
    PlaySelection();
}

} // namespace vantrak
