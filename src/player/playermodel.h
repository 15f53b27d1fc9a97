#pragma once

#include "player/playerstate.h"

#include <QString>
#include <functional>
#include <vector>

namespace vantrak {

// The player's whole state in one place: what the player believes about the drive, the disc,
// the programme and the options, and the values the readouts show (the track count, the
// current track, the counter, the status and the disc title). The window shows it through its
// controls; handlers decide from it, never from a caption.
//
// Handlers change the state freely; publish() then tells the listeners (an outside client
// such as a desktop media-player bridge) once if anything they can see changed, and nobody
// when nothing did.
class PlayerModel final {
public:
    PlayerModel();

    PlayerState player;
    DiscState disc;
    ProgrammeState programme;
    OptionFlags options;

    // The caption values. Each setter says whether the value changed.
    const QString& readOut() const { return m_readOut; }
    bool setReadOut(const QString& text);
    const QString& currentTrack() const { return m_currentTrack; }
    bool setCurrentTrack(const QString& text);
    // The counter moves with the play position, so it is not among the facts a listener sees.
    const QString& counter() const { return m_counter; }
    bool setCounter(const QString& text);
    const QString& status() const { return m_status; }
    bool setStatus(const QString& text);
    const QString& titleName() const { return m_titleName; }
    bool setTitleName(const QString& text);

    // Derived facts.
    // The number the track-count readout shows (0 for the placeholder).
    int tracks() const;
    // The number the current-track readout shows (0 for the placeholder).
    int currentTrackNumber() const;
    // A specific or random programme is playing.
    bool programmePlays() const;
    // Shown "STOPPED" at a track above 1: the drive ran off the end of the disc or of a range.
    bool haltedByItself() const;

    // What a listener can see, compared as a whole.
    struct Facts {
        QString readOut;
        QString currentTrack;
        QString status;
        QString titleName;
        QString discArtist;
        int timeDisplayMode = 0;
        bool playing = false;
        bool paused = false;
        bool standby = false;
        bool scanLock = false;
        int playMode = 0;
        int programmeIndex = -1;
        bool programmeActive = false;
        bool randomProgramme = false;
        bool selectionExpanded = false;
        bool iconClock = false;
        bool suppressMessages = false;
        bool autoCloseOnPlay = false;
        bool autoRestart = false;
        bool seekBurst = false;
        long scanLockInterval = 0;

        bool operator==(const Facts&) const = default;
    };
    Facts facts() const;

    using Listener = std::function<void(const Facts&)>;
    void addListener(Listener listener);
    // Notifies every listener when the facts differ from the ones last published.
    void publish();
    // How many times publish() has notified.
    long publishedCount() const { return m_publishedCount; }

    // The artist line and the total-time readout of the selection area, as shown; the window
    // keeps them in step with every write of their captions.
    const QString& artistName() const { return m_artistName; }
    bool setArtistName(const QString& text);
    const QString& totalTime() const { return m_totalTime; }
    bool setTotalTime(const QString& text);

private:
    // The facts are the same as `f`.
    bool unchangedSince(const Facts& f) const;

    QString m_readOut;
    QString m_currentTrack;
    QString m_counter;
    QString m_status;
    QString m_titleName;
    Facts m_published;
    long m_publishedCount = 0;
    std::vector<Listener> m_listeners;
    QString m_artistName;
    QString m_totalTime;
};

} // namespace vantrak
