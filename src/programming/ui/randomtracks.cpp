/*
 * Fills RandomTracks from the track list or from the selected tracks, in random or reversed order.
 * The two random handlers first run the criteria dialog through showCriteria and stop if it was
 * cancelled; the answer reaches the generator through criteria(), which reads the state kept in
 * m_rand. The reversing handlers need no dialog and point the play button at RandomTracks
 * themselves.
 */
#include "programming/ui/randomtracks.h"

#include "platform/cddevice.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogsupport.h"
#include "platform/ui/services.h"
#include "player/playermodel.h"
#include "player/ui/controlwrites.h"
#include "programming/selectionmodes.h"
#include "programming/ui/listlines.h"
#include "programming/ui/programmingcontrols.h"

#include <QListWidget>
#include <QPushButton>

namespace vantrak {

RandomOrders::RandomOrders(const ProgrammingControls& controls, PlayerModel& model,
    CdDevice& device, ControlWrites& writes, const Services& services, QWidget* mainWindow)
    : m_controls(controls)
    , m_model(model)
    , m_device(device)
    , m_writes(writes)
    , m_services(services)
    , m_rand(services.boxes, services.dialogs, services.pointer, mainWindow)
{
}

void RandomOrders::showCriteria(bool fromSelected)
{
    // Has to be set before Show, which copies it from the state into the dialog.
    m_rand.state().RandomFromSelected = fromSelected;
    const RandLoad load {
        static_cast<std::size_t>(m_controls.RandomTracks->count()),
        static_cast<std::size_t>(m_controls.TrackList->count()),
    };
    m_rand.Show(load, static_cast<std::size_t>(m_controls.Selected->count()), m_model.tracks());
}

RandomCriteria RandomOrders::criteria()
{
    return { m_rand.state().RandomCriteriaResult, m_rand.state().RandomCount };
}

void RandomOrders::CompletelyRandom_Click()
{
    showCriteria(false);
    // Rand is closed after every use here, so it opens afresh next time.
    m_rand.Unload();
    // The result outlives Unload because Show has copied it into the state.
    if (m_rand.state().RandomCriteriaResult == kCriteriaCancelled)
        return;
    auto& pointer = m_services.pointer;
    // Set only after the dialog is done with, as loading the dialog ends by clearing the busy
    // pointer.
    pointer.setBusy(true);
    setLines(m_controls.RandomTracks,
        CompletelyRandom(
            linesOf(m_controls.TrackList), criteria(), m_model.tracks(), m_services.random));
    pointer.setBusy(false);
}

void RandomOrders::JumbleSelect_Click()
{
    const TrackLines selected = linesOf(m_controls.Selected);
    if (const auto refusal = NothingToJumble(selected)) {
        showMessage(m_services.boxes, *refusal);
        return;
    }
    showCriteria(true);
    if (m_rand.state().RandomCriteriaResult == kCriteriaCancelled) {
        // After a cancel the dialog is dropped, so the next showing starts from the defaults
        // again.
        m_rand.Unload();
        return;
    }
    // Accepted, Rand stays loaded but hidden: the next opening shows what was left there.
    auto& pointer = m_services.pointer;
    pointer.setBusy(true);
    setLines(m_controls.RandomTracks,
        JumbleSelected(selected, criteria(), m_device.Tracks(), m_services.random));
    pointer.setBusy(false);
    // Only enables the button; unlike makeRandomPlayable, it leaves the choice of list to play as
    // it was.
    m_writes.setEnabled(m_controls.PlaySelected, true);
}

void RandomOrders::makeRandomPlayable()
{
    ShowPlayButton(m_writes, m_model.programme, m_controls.PlaySelected, SelectionOption::Random);
    m_writes.setEnabled(m_controls.PlaySelected, true);
}

void RandomOrders::Reverse_Click()
{
    makeRandomPlayable();
    setLines(m_controls.RandomTracks, Reversed(linesOf(m_controls.TrackList)));
}

void RandomOrders::RevSelect_Click()
{
    const TrackLines selected = linesOf(m_controls.Selected);
    // Checked before makeRandomPlayable, so a refusal leaves the play button and RandomTracks
    // untouched.
    if (const auto refusal = NothingToJumble(selected)) {
        showMessage(m_services.boxes, *refusal);
        return;
    }
    makeRandomPlayable();
    setLines(m_controls.RandomTracks, Reversed(selected));
}

} // namespace vantrak
