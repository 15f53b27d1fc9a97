#pragma once

class QWidget;

namespace vantrak {

class SoundBar;

// The keyboard's media keys, while `window` has the focus, press the transport buttons of
// `sound` as a click does (handler first, then the button's own action), and only when the
// button is enabled. Play is also the key of keyboards with one play/pause key: while the disc
// plays (Play off), it pauses.
void ConnectMediaKeys(QWidget* window, SoundBar& sound);

} // namespace vantrak
