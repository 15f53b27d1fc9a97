#include "programming/ui/randomtracks.h"

#include "platform/cddevice.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogsupport.h"
#include "player/ui/music.h"
#include "programming/selectionmodes.h"
#include "programming/ui/listlines.h"

#include <QListWidget>
#include <QPushButton>

namespace vantrak {

RandomOrders::RandomOrders(Music& music)
    : m_music(music)
    , m_rand(music.services().boxes, music.services().dialogs, music.services().pointer, &music)
{
}

void RandomOrders::showCriteria(bool fromSelected)
{
    m_rand.state().RandomFromSelected = fromSelected;
    const RandLoad load {
        static_cast<std::size_t>(m_music.RandomTracks->count()),
        static_cast<std::size_t>(m_music.TrackList->count()),
    };
    m_rand.Show(load, static_cast<std::size_t>(m_music.Selected->count()), m_music.readOutNumber());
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
    if (m_rand.state().RandomCriteriaResult == kCriteriaCancelled)
        return;
    auto& pointer = m_music.services().pointer;
    pointer.setBusy(true);
    setLines(m_music.RandomTracks,
        CompletelyRandom(linesOf(m_music.TrackList), criteria(), m_music.readOutNumber(),
            m_music.services().random));
    pointer.setBusy(false);
}

void RandomOrders::JumbleSelect_Click()
{
    const TrackLines selected = linesOf(m_music.Selected);
    if (const auto refusal = NothingToJumble(selected)) {
        showMessage(m_music.services().boxes, *refusal);
        return;
    }
    showCriteria(true);
    if (m_rand.state().RandomCriteriaResult == kCriteriaCancelled) {
        m_rand.Unload();
        return;
    }
    // Accepted, Rand stays loaded but hidden: the next opening shows what was left there.
    auto& pointer = m_music.services().pointer;
    pointer.setBusy(true);
    setLines(m_music.RandomTracks,
        JumbleSelected(selected, criteria(), m_music.device().Tracks(), m_music.services().random));
    pointer.setBusy(false);
    m_music.writes().setEnabled(m_music.PlaySelected, true);
}

void RandomOrders::makeRandomPlayable()
{
    m_music.writes().setText(m_music.PlaySelected, toQString(kPlayRandomCaption));
    m_music.writes().setEnabled(m_music.PlaySelected, true);
}

void RandomOrders::Reverse_Click()
{
    makeRandomPlayable();
    setLines(m_music.RandomTracks, Reversed(linesOf(m_music.TrackList)));
}

void RandomOrders::RevSelect_Click()
{
    const TrackLines selected = linesOf(m_music.Selected);
    if (const auto refusal = NothingToJumble(selected)) {
        showMessage(m_music.services().boxes, *refusal);
        return;
    }
    makeRandomPlayable();
    setLines(m_music.RandomTracks, Reversed(selected));
}

} // namespace vantrak
