/*
 * Turns play requests and timer ticks into plans and carries them out. PlaySelection gathers the
 * programme state, the drive's state and the control texts into a context, has PlanPlaySelection
 * decide, and passes the plan to carryOut, which writes it to the model, the controls and the
 * drive. HandOver asks PlanHandOver in the same way on a tick and goes back through PlaySelection
 * for the next step. The position in a programme lives in the model's ProgrammeIndex, so it
 * survives from one call to the next.
 */
#include "programming/ui/playsequencer.h"

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/dialogsupport.h"
#include "player/playermodel.h"
#include "player/readoutrules.h"
#include "player/ui/controlwrites.h"
#include "player/ui/playerpanel.h"
#include "player/ui/selectionareahost.h"
#include "player/ui/transport.h"
#include "programming/sequencer.h"
#include "programming/ui/listlines.h"
#include "programming/ui/programmingcontrols.h"
#include "programming/ui/selection.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vantrak {

PlaySequencer::PlaySequencer(const ProgrammingControls& controls, PlayerModel& model,
    CdDevice& device, ControlWrites& writes, MessageBoxes& boxes, PlayerPanel& panel,
    SelectionAreaHost& host, Selection& selection, Transport& transport)
    : m_controls(controls)
    , m_model(model)
    , m_device(device)
    , m_writes(writes)
    , m_boxes(boxes)
    , m_panel(panel)
    , m_host(host)
    , m_selection(selection)
    , m_transport(transport)
{
}

void PlaySequencer::PlaySelection()
{
    const TrackLines selected = linesOf(m_controls.Selected);
    const TrackLines randomTracks = linesOf(m_controls.RandomTracks);
    // The range boxes are what the user typed.
    const std::u16string fromText = toU16(m_controls.FromTrack->text());
    const std::u16string toText = toU16(m_controls.ToTrack->text());

    SequencerContext context;
    context.playButton = m_model.programme.PlayButton;
    context.autoCloseOnPlay = m_model.options.AutoCloseOnPlay;
    context.deviceMode = m_device.Mode();
    context.discTracks = m_device.Tracks();
    context.programmeIndex = m_model.programme.ProgrammeIndex;
    context.selected = selected;
    context.randomTracks = randomTracks;
    context.fromTrackText = fromText;
    context.toTrackText = toText;
    carryOut(PlanPlaySelection(context));
    // Comes after carryOut so that it runs for every step, including those for which carryOut
    // returns early.
    m_panel.enableTimer1(true);
}

// An unset optional in the plan leaves the matching state as it is. PlayRange must come with
// currentTrack and selectTrack set, and PlayEntry also with highlight, buttons, randomProgramme
// and songTitle, because these are dereferenced without a check.
void PlaySequencer::carryOut(const SequencerPlan& plan)
{
    auto& device = m_device;
    auto& programme = m_model.programme;
    auto& player = m_model.player;
    auto& writes = m_writes;

    if (plan.hideSelectionWindow)
        m_host.HideSelectionWindow();
    // The message waits for its answer here, so the programme fields written below still hold
    // their old values while it is up.
    if (plan.message)
        showMessage(m_boxes, *plan.message);

    if (plan.programmeActive)
        programme.ProgrammeActive = *plan.programmeActive;
    if (plan.enablePlaySelected)
        writes.setEnabled(m_controls.PlaySelected, true);
    if (plan.programmeIndex)
        programme.ProgrammeIndex = *plan.programmeIndex;
    if (plan.playing)
        player.Playing = *plan.playing;
    // Only the end of a programme takes the value here: PlayEntry writes it further down, and
    // PlayRange sets it to false.
    if (plan.randomProgramme && plan.step == SequencerStep::EndOfProgramme)
        programme.RandomProgramme = *plan.randomProgramme;
    if (plan.rangeActive)
        programme.RangeActive = *plan.rangeActive;
    if (plan.focusFromTrack)
        m_controls.FromTrack->setFocus(Qt::OtherFocusReason);
    if (plan.fullStop)
        m_transport.FullStop();

    if (plan.step != SequencerStep::PlayEntry && plan.step != SequencerStep::PlayRange)
        return;

    if (plan.from)
        device.setFrom(*plan.from);
    if (plan.to)
        device.setTo(*plan.to);
    // A range is one Play command for the drive, so no list row, song title, transport button or
    // track length is written for it.
    if (plan.step == SequencerStep::PlayRange) {
        m_panel.setCurrentTrack(toQString(*plan.currentTrack));
        device.setTrack(*plan.selectTrack);
        IssueCommand(device, DeviceCommand::Play);
        programme.RandomProgramme = false;
        return;
    }

    QListWidget* list
        = plan.list == ProgrammeList::Selected ? m_controls.Selected : m_controls.RandomTracks;
    writes.setCurrentRow(list, *plan.highlight);
    device.setTrack(*plan.selectTrack);
    const TransportSet& b = *plan.buttons;
    m_panel.SetTransportButtons({ b.prev, b.next, b.play, b.pause, b.stop, b.eject });
    programme.RandomProgramme = *plan.randomProgramme;
    writes.setText(m_controls.SongTitle, toQString(*plan.songTitle));
    IssueCommand(device, DeviceCommand::Play);
    // Read only after setTrack has put the entry's track on the drive, the same order HandOver
    // uses.
    player.TrackLengthSeconds = TrackLengthInSeconds(device.TrackLength());
    m_panel.setCurrentTrack(toQString(*plan.currentTrack));
}

// With a 200 second track and 150 seconds played, 50 remain and the call returns at once. A
// position past the end gives a negative remainder, which goes on to the plan. The plan then has
// the final say, as it also looks at the programme's state.
void PlaySequencer::HandOver(long trackLengthSeconds, std::int32_t position)
{
    // Most ticks are far from an entry's end: spare them copying the lists.
    if (trackLengthSeconds - SecondsIntoTrack(position) > kHandOverSeconds)
        return;
    const auto& programme = m_model.programme;
    const TrackLines selected = linesOf(m_controls.Selected);
    const TrackLines randomTracks = linesOf(m_controls.RandomTracks);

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
        m_device.setTo(*plan.seekTrack);
        m_device.setTrack(*plan.seekTrack);
        IssueCommand(m_device, DeviceCommand::Seek);
        m_model.player.TrackLengthSeconds = TrackLengthInSeconds(m_device.TrackLength());
        m_panel.enableTimer1(false);
    }
    // ProgrammeIndex is still the one the last play left, as nothing in HandOver changes it;
    // PlaySelection passes it to the planner.
    PlaySelection();
}

void PlaySequencer::DoPlay_Click()
{
    // When this changes the option, its layout also sets PlayButton, which PlaySelection reads, so
    // it has to come first.
    m_selection.choose(SelectionOption::Specific);
    // Rows count from 0, so -1 names no entry and the position of an earlier programme is dropped.
    m_model.programme.ProgrammeIndex = -1;
    // PlaySelection reads the drive's mode for its plan, so the Stop has to be issued before that
    // call.
    IssueCommand(m_device, DeviceCommand::Stop);
    m_model.player.Playing = false;
    PlaySelection();
}

// Follows the order of DoPlay_Click: option, index, stop, then play.
void PlaySequencer::DoPlayRandom_Click()
{
    m_selection.choose(SelectionOption::Random);
    m_panel.setStatus(kStatusPaused);
    m_model.player.Paused = true;
    m_model.programme.ProgrammeIndex = -1;
    IssueCommand(m_device, DeviceCommand::Stop);
    m_model.player.Playing = false;
    PlaySelection();
}

} // namespace vantrak
