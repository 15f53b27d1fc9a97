/*
 * Holds the player's state and tells listeners when the visible part of it changes. Setters and
 * direct writes to the public state only store values; a listener hears of them when publish()
 * finds a difference from the snapshot it last sent. A handler can therefore make several changes
 * and cause a single notification by calling publish() once at the end.
 */
#include "player/playermodel.h"

#include "platform/val.h"
#include "player/tickrules.h"

namespace vantrak {

namespace {

bool assign(QString& field, const QString& text)
{
    if (field == text)
        return false;
    field = text;
    return true;
}

// A text that does not start with a number gives 0. ValInt stays within 32 bits, so the cast to
// int loses nothing.
int numberShown(const QString& text)
{
    return static_cast<int>(ValInt(text.toStdU16String()));
}

} // namespace

// The starting state counts as already published, so a publish() before any change notifies
// nobody. facts() reads the other members here, which works because m_published is declared after
// all those it reads.
PlayerModel::PlayerModel()
    : m_published(facts())
{
}

bool PlayerModel::setReadOut(const QString& text)
{
    return assign(m_readOut, text);
}

bool PlayerModel::setCurrentTrack(const QString& text)
{
    return assign(m_currentTrack, text);
}

bool PlayerModel::setCounter(const QString& text)
{
    return assign(m_counter, text);
}

bool PlayerModel::setStatus(const QString& text)
{
    return assign(m_status, text);
}

bool PlayerModel::setTitleName(const QString& text)
{
    return assign(m_titleName, text);
}

int PlayerModel::tracks() const
{
    return numberShown(m_readOut);
}

int PlayerModel::currentTrackNumber() const
{
    return numberShown(m_currentTrack);
}

bool PlayerModel::programmePlays() const
{
    return programme.ProgrammeActive || programme.RandomProgramme;
}

bool PlayerModel::haltedByItself() const
{
    return HaltedByItself(m_status, m_currentTrack);
}

// A field added to Facts has to be filled here and compared in unchangedSince() too; left out
// there, a change to it alone would not be published.
PlayerModel::Facts PlayerModel::facts() const
{
    Facts f;
    f.readOut = m_readOut;
    f.currentTrack = m_currentTrack;
    f.status = m_status;
    f.titleName = m_titleName;
    f.discArtist = disc.DiscArtist;
    f.timeDisplayMode = player.TimeDisplayMode;
    f.playing = player.Playing;
    f.paused = player.Paused;
    f.standby = player.StandbyActive;
    f.scanLock = player.ScanLockOn;
    f.playMode = programme.PlayMode;
    f.programmeIndex = programme.ProgrammeIndex;
    f.programmeActive = programme.ProgrammeActive;
    f.randomProgramme = programme.RandomProgramme;
    f.selectionExpanded = options.SelectionExpanded;
    f.iconClock = options.IconClockOn;
    f.suppressMessages = options.SuppressMessages;
    f.autoCloseOnPlay = options.AutoCloseOnPlay;
    f.autoRestart = options.AutoRestartAfterStandby;
    f.seekBurst = options.SeekBurstOn;
    f.scanLockInterval = options.ScanLockInterval;
    return f;
}

namespace {

// Equal text; the text the facts took from the model is its very buffer, found without a look.
inline bool same(const QString& a, const QString& b)
{
    return (a.isSharedWith(b) && a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

// The numbers and flags come first and the texts last, so a changed flag ends the comparison
// before any string is looked at.
bool PlayerModel::unchangedSince(const Facts& f) const
{
    // facts() compared without the copies: this runs at the end of every tick.
    return f.timeDisplayMode == player.TimeDisplayMode && f.playing == player.Playing
        && f.paused == player.Paused && f.standby == player.StandbyActive
        && f.scanLock == player.ScanLockOn && f.playMode == programme.PlayMode
        && f.programmeIndex == programme.ProgrammeIndex
        && f.programmeActive == programme.ProgrammeActive
        && f.randomProgramme == programme.RandomProgramme
        && f.selectionExpanded == options.SelectionExpanded && f.iconClock == options.IconClockOn
        && f.suppressMessages == options.SuppressMessages
        && f.autoCloseOnPlay == options.AutoCloseOnPlay
        && f.autoRestart == options.AutoRestartAfterStandby && f.seekBurst == options.SeekBurstOn
        && f.scanLockInterval == options.ScanLockInterval && same(f.readOut, m_readOut)
        && same(f.currentTrack, m_currentTrack) && same(f.status, m_status)
        && same(f.titleName, m_titleName) && same(f.discArtist, disc.DiscArtist);
}

// The new listener is not called now; it first hears of the state at the next publish() that finds
// a change.
void PlayerModel::addListener(Listener listener)
{
    m_listeners.push_back(std::move(listener));
}

void PlayerModel::publish()
{
    if (unchangedSince(m_published))
        return;
    // Stored before the calls, so a listener that calls publish() again without changing anything
    // returns at once instead of looping. Listeners must not add listeners from inside the call,
    // since growing the vector can invalidate the loop walking it.
    m_published = facts();
    ++m_publishedCount;
    for (const auto& listener : m_listeners)
        listener(m_published);
}

// Like the total time below, this is not part of Facts, so a change to it alone makes publish()
// notify nobody.
bool PlayerModel::setArtistName(const QString& text)
{
    return assign(m_artistName, text);
}

bool PlayerModel::setTotalTime(const QString& text)
{
    return assign(m_totalTime, text);
}

} // namespace vantrak
