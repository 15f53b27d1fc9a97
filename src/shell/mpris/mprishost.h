#pragma once

#include "shell/mpris/mprisstate.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace vantrak {

// What the desktop media interface needs of the player, and nothing more. The program's one
// implementation sits beside the main window; the D-Bus side sees only this.
//
// 1. state() is the state last announced through stateChanged (cheap: no device reads).
// 2. positionUs() reads the device each time it is asked.
// 3. The actions go through the window's own handlers; one the window would refuse (a
//    disabled button, a modal dialog in the way) does nothing.
// 4. stateChanged is raised after a tick or an action only when state() has really changed;
//    seeked when the play position jumped.
class MprisHost {
public:
    virtual ~MprisHost() = default;

    virtual MprisState state() const = 0;
    // Microseconds into the current track.
    virtual std::int64_t positionUs() = 0;

    virtual void raise() = 0;
    // The window's own close, with every question it asks.
    virtual void quit() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    // Moves the play position inside the current track.
    virtual void locate(std::int64_t usIntoTrack) = 0;
    // Puts the disc image at path into the drive and plays it once it is ready; the reason
    // when the window does not take it.
    virtual std::optional<QString> openImage(const QString& path) = 0;

    std::function<void()> stateChanged;
    std::function<void(std::int64_t usIntoTrack)> seeked;
};

} // namespace vantrak
