#pragma once

#include <QWidget>
#include <functional>

namespace vantrak {

// Runs `work` once, on the window's thread, as soon as `window` has been painted for the first
// time (after the paint, in a later turn of the event loop), or after `latest` milliseconds
// should no paint come (a window the desktop keeps unmapped). Work the first frame does not
// show, such as offering the player on the session bus, then does not delay that frame.
// Nothing runs once the window is gone.
void AfterFirstPaint(QWidget& window, std::function<void()> work, int latest = 1000);

} // namespace vantrak
