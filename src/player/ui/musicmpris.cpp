#include "player/ui/musicmpris.h"

#include "platform/cddevice.h"
#include "platform/clock.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/services.h"
#include "player/playermodel.h"
#include "player/tickrules.h"
#include "player/ui/controlwrites.h"
#include "player/ui/playerpanel.h"
#include "player/ui/readouts.h"
#include "player/ui/soundbar.h"
#include "programming/tracklines.h"
#include "shell/ui/discimageinsert.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace vantrak {

namespace {

std::int64_t usOfFrames(std::int64_t frames)
{
    return frames * 1'000'000 / kFramesPerSecond;
}

// The disc's table of contents, or null with no disc ready.
const DiscContents* discIn(CdDevice& device)
{
    const Drive::State state = device.drive().state();
    if (state != Drive::State::Stopped && state != Drive::State::Playing)
        return nullptr;
    const DiscContents& contents = device.drive().contents();
    return contents.tracks.empty() ? nullptr : &contents;
}

QString discKeyOf(const DiscIdentity& id)
{
    return QStringLiteral("%1_%2_%3").arg(id[0], 0, 16).arg(id[1], 0, 16).arg(id[2], 0, 16);
}

bool catalogued(const QString& title)
{
    const QString trimmed = title.trimmed();
    return !trimmed.isEmpty() && trimmed != kNotCatalogued && trimmed != kNoneCatalogued;
}

} // namespace

MusicMpris::MusicMpris(MprisView view)
    : m_view(std::move(view))
{
    // Titles typed into the track list change what a client sees without a tick writing.
    const QAbstractItemModel* titles = m_view.TrackList.model();
    auto dirty = [this] { m_dirty = m_titlesChanged = true; };
    m_connections = {
        QObject::connect(titles, &QAbstractItemModel::dataChanged, &m_view.window, dirty),
        QObject::connect(titles, &QAbstractItemModel::rowsInserted, &m_view.window, dirty),
        QObject::connect(titles, &QAbstractItemModel::rowsRemoved, &m_view.window, dirty),
        QObject::connect(titles, &QAbstractItemModel::modelReset, &m_view.window, dirty),
    };
    m_view.setTickObserver([this] {
        ++m_ticks;
        check();
    });
    m_state = read();
    m_gate = gate();
    m_sample = sample(m_state.status == MprisStatus::Playing);
}

MusicMpris::~MusicMpris()
{
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
    m_view.setTickObserver(nullptr);
}

MusicMpris::Gate MusicMpris::gate() const
{
    const PlayerState& p = m_view.model.player;
    return { m_view.writes.count(), p.LastMode, p.StandbyActive, p.Paused, p.Playing };
}

void MusicMpris::check()
{
    if (m_pending != Pending::None) {
        followInsertedImage();
        if (m_pending == Pending::Ready
            && m_view.Sound.button(SoundBar::Button::Play)->isEnabled()) {
            play(); // which looks again once the press is done
            return;
        }
    }
    const Gate now = gate();
    if (now == m_gate && !m_dirty)
        return;
    m_gate = now;
    m_dirty = false;

    const MprisState state = read();
    const PositionSample position = sample(state.status == MprisStatus::Playing);
    const bool jumped = PositionJumped(m_sample, position);
    m_sample = position;
    if (state != m_state) {
        m_state = state;
        if (stateChanged)
            stateChanged();
    }
    if (jumped && seeked)
        seeked(position.usIntoTrack);
}

MprisState MusicMpris::read()
{
    const PlayerState& p = m_view.model.player;
    const DiscState& disc = m_view.model.disc;
    const bool hasDisc = p.LastMode != kModeOpen && p.LastMode != 0;
    MprisState s;
    s.status = StatusOf(p.StandbyActive, p.Playing && hasDisc, hasDisc, p.Paused);

    const auto enabled = [this](SoundBar::Button b) { return m_view.Sound.button(b)->isEnabled(); };
    s.canGoNext = enabled(SoundBar::Button::Next);
    s.canGoPrevious = enabled(SoundBar::Button::Prev);
    // Both tell clients that there is a track to play or pause, whichever the player does now:
    // a client such as playerctl takes a player that cannot play as one with nothing loaded.
    s.canPlay = enabled(SoundBar::Button::Play) || enabled(SoundBar::Button::Pause);
    s.canPause = s.canPlay;

    const DiscContents* contents = hasDisc ? discIn(m_view.device) : nullptr;
    const int number = m_view.model.currentTrackNumber();
    if (!contents || number < 1 || number > static_cast<int>(contents->tracks.size()))
        return s;

    // The texts are worked out again only for another track, disc or title; the counter
    // moving on opens the gate every second and must stay cheap.
    const TrackKey key { number, disc.CurrentDiscId, disc.DiscTitle, disc.DiscArtist };
    if (key == m_trackKey && !m_titlesChanged && m_state.track.number == number)
        s.track = m_state.track;
    else
        s.track = readTrack(*contents, number);
    m_trackKey = key;
    m_titlesChanged = false;

    s.canSeek = !p.StandbyActive && s.track.lengthUs > 0 && m_view.Slider.isEnabled();
    return s;
}

MprisTrack MusicMpris::readTrack(const DiscContents& contents, int number) const
{
    const DiscState& disc = m_view.model.disc;
    const DiscTrack& track = contents.tracks[static_cast<std::size_t>(number - 1)];
    MprisTrack t;
    t.number = number;
    t.id = TrackIdPath(discKeyOf(disc.CurrentDiscId), number);
    t.lengthUs = usOfFrames(track.lengthFrames);

    TrackTexts texts;
    if (catalogued(disc.DiscTitle)) {
        texts.cataloguedAlbum = disc.DiscTitle.trimmed();
        const QString artist = disc.DiscArtist.trimmed();
        if (artist != kArtistUnknownText)
            texts.cataloguedArtist = artist;
    }
    if (const QListWidgetItem* line = m_view.TrackList.item(number - 1)) {
        const std::u16string text = line->text().toStdU16String();
        if (TrackNumberOf(text) == number)
            texts.cataloguedTitle = QString::fromStdU16String(TitleOf(text));
    }
    texts.cdTextTitle = QString::fromStdString(track.title);
    texts.cdTextAlbum = QString::fromStdString(contents.title);
    texts.cdTextArtist
        = QString::fromStdString(track.performer.empty() ? contents.performer : track.performer);
    ChooseTexts(t, texts);
    return t;
}

PositionSample MusicMpris::sample(bool playing)
{
    PositionSample s;
    s.clockMs = m_view.services.clock.nowMs();
    s.playing = playing;
    const DiscContents* contents = discIn(m_view.device);
    if (!contents)
        return s;
    const int frame = m_view.device.drive().positionFrame();
    for (std::size_t i = contents->tracks.size(); i-- > 0;) {
        if (frame >= contents->tracks[i].startFrame) {
            s.track = static_cast<int>(i) + 1;
            s.usIntoTrack = usOfFrames(frame - contents->tracks[i].startFrame);
            break;
        }
    }
    return s;
}

std::int64_t MusicMpris::positionUs()
{
    const int number = m_state.track.number;
    const DiscContents* contents = number > 0 ? discIn(m_view.device) : nullptr;
    if (!contents || number > static_cast<int>(contents->tracks.size()))
        return 0;
    const int frame = m_view.device.drive().positionFrame();
    const std::int64_t us
        = usOfFrames(frame - contents->tracks[static_cast<std::size_t>(number - 1)].startFrame);
    return std::clamp<std::int64_t>(us, 0, m_state.track.lengthUs);
}

bool MusicMpris::accepting() const
{
    return QApplication::activeModalWidget() == nullptr;
}

void MusicMpris::pressIf(bool allowed, SoundBar::Button button)
{
    // A disabled button does nothing when clicked; neither does the call.
    if (!accepting() || !allowed || !m_view.Sound.button(button)->isEnabled())
        return;
    m_pending = Pending::None;
    m_view.Sound.press(button);
    check();
}

void MusicMpris::play()
{
    pressIf(true, SoundBar::Button::Play);
}

void MusicMpris::pause()
{
    pressIf(true, SoundBar::Button::Pause);
}

void MusicMpris::stop()
{
    pressIf(!m_view.model.player.StandbyActive, SoundBar::Button::Stop);
}

void MusicMpris::next()
{
    pressIf(true, SoundBar::Button::Next);
}

void MusicMpris::previous()
{
    pressIf(true, SoundBar::Button::Prev);
}

void MusicMpris::locate(std::int64_t usIntoTrack)
{
    if (!accepting() || !m_state.canSeek)
        return;
    // The same as a click on the locator's scale at that second: the press, then the move.
    m_view.Slide_MouseDown();
    m_view.device.setTrack(m_state.track.number);
    m_view.LocateSecond(static_cast<long>((usIntoTrack + 500'000) / 1'000'000));
    m_view.readouts.ShowPlayingStatus();
    check();
}

void MusicMpris::raise()
{
    if (!accepting())
        return;
    if (m_view.panel.isMinimised())
        m_view.window.setWindowState(m_view.window.windowState() & ~Qt::WindowMinimized);
    m_view.window.show();
    m_view.window.raise();
    m_view.window.activateWindow();
}

void MusicMpris::quit()
{
    if (!accepting())
        return;
    // After the call has been answered: the close may ask questions and wait for the user.
    QTimer::singleShot(0, &m_view.window, [this] { m_view.window.close(); });
}

std::optional<QString> MusicMpris::openImage(const QString& path)
{
    if (!accepting())
        return QStringLiteral("Vantrak is waiting for an answer in one of its windows.");
    if (auto why = m_view.discImageInsert.insertQuietly(path))
        return why;
    m_pending = Pending::Inserted;
    m_insertedAtTick = m_ticks;
    check();
    return std::nullopt;
}

void MusicMpris::followInsertedImage()
{
    // The new disc is ready once a tick since the insert has seen the drive halted with it:
    // the window has taken it in (track count, titles) and its buttons say whether it plays.
    // A quick drive has it loaded before any tick could see it not ready.
    if (m_ticks == m_insertedAtTick || m_view.model.player.LastMode != kModeStopped
        || m_view.device.drive().state() != Drive::State::Stopped)
        return;
    m_pending = Pending::Ready;
    // The new disc may look like the old one to the window (the same track lengths and nothing
    // catalogued) while its CD-Text differs.
    m_dirty = m_titlesChanged = true;
}

} // namespace vantrak
