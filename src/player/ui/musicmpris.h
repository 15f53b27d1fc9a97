#pragma once

#include "platform/cdwrapper.h"
#include "player/ui/soundbar.h"
#include "shell/mpris/mprishost.h"

#include <QMetaObject>
#include <cstdint>
#include <functional>
#include <vector>

class QListWidget;
class QWidget;

namespace vantrak {

class CdDevice;
class ControlWrites;
class DiscImageInsert;
class PlayerModel;
class PlayerPanel;
class Readouts;
struct DiscContents;
struct Services;

// The part of the window the desktop media interface reads and acts through.
struct MprisView {
    // Raised, restored and closed as a whole.
    QWidget& window;
    PlayerPanel& panel;
    const PlayerModel& model;
    CdDevice& device;
    const Services& services;
    // Every control write counts: none since the last look, nothing a client sees can differ.
    const ControlWrites& writes;
    SoundBar& Sound;
    // Its lines carry the titles typed in.
    QListWidget& TrackList;
    // The locator; a client may seek while it is enabled.
    QWidget& Slider;
    Readouts& readouts;
    DiscImageInsert& discImageInsert;
    // The locator's press on its scale, and the release's move to `second` of the track
    // selected on the device.
    std::function<void()> Slide_MouseDown;
    std::function<void(long second)> LocateSecond;
    // Names who is told at the end of every Timer1 tick; an empty function, nobody.
    std::function<void(std::function<void()>)> setTickObserver;
};

// The player as the desktop media interface sees it: reads the window's state and readouts,
// and acts through the very handlers the buttons and the locator run. It looks at the end of
// every tick and after every action, and announces a change only when there is one.
class MusicMpris final : public MprisHost {
public:
    explicit MusicMpris(MprisView view);
    ~MusicMpris() override;

    // Looks whether anything a client sees has changed, and tells it.
    void check();

    MprisState state() const override { return m_state; }
    std::int64_t positionUs() override;

    void raise() override;
    void quit() override;
    void play() override;
    void pause() override;
    void stop() override;
    void next() override;
    void previous() override;
    void locate(std::int64_t usIntoTrack) override;
    std::optional<QString> openImage(const QString& path) override;

private:
    // What the window has written and the player fields behind the readouts; when none of it
    // moved since the last look, nothing a client sees can have changed.
    struct Gate {
        long writes = -1;
        int lastMode = 0;
        bool standby = false;
        bool paused = false;
        bool playing = false;
        friend bool operator==(const Gate&, const Gate&) = default;
    };
    Gate gate() const;
    MprisState read();
    MprisTrack readTrack(const DiscContents& contents, int number) const;
    PositionSample sample(bool playing);
    // The window takes no call while a modal dialog or box is up, as it takes no click.
    bool accepting() const;
    void pressIf(bool allowed, SoundBar::Button button);
    void followInsertedImage();

    MprisView m_view;
    MprisState m_state;
    Gate m_gate;
    bool m_dirty = true;
    // Ours to end: the window may outlive this adapter.
    std::vector<QMetaObject::Connection> m_connections;
    // What the track's texts were worked out from.
    struct TrackKey {
        int number = -1;
        DiscIdentity disc {};
        QString title;
        QString artist;
        friend bool operator==(const TrackKey&, const TrackKey&) = default;
    } m_trackKey;
    bool m_titlesChanged = true;
    PositionSample m_sample;
    // An image handed over through OpenUri plays once the drive has taken it in.
    enum class Pending { None, Inserted, Ready } m_pending = Pending::None;
    long m_ticks = 0;
    long m_insertedAtTick = 0;
};

} // namespace vantrak
