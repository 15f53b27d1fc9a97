/*
 * Ties each media key to a list of transport buttons in order of preference. When a key arrives,
 * the list is walked and the first button that is both enabled and visible is pressed, so one key
 * can serve Play and Pause in turn; if none qualifies, nothing happens.
 */
#include "player/ui/mediakeys.h"

#include "player/ui/soundbar.h"

#include <QPushButton>
#include <QShortcut>
#include <vector>

namespace vantrak {

namespace {

using Buttons = std::vector<SoundBar::Button>;

// Presses the first of `buttons` the user could press now.
void pressFirstEnabled(SoundBar& sound, const Buttons& buttons)
{
    for (const auto button : buttons) {
        if (sound.button(button)->isEnabled() && sound.button(button)->isVisible()) {
            sound.press(button);
            return;
        }
    }
}

} // namespace

void ConnectMediaKeys(QWidget* window, SoundBar& sound)
{
    using B = SoundBar::Button;
    const std::pair<Qt::Key, Buttons> keys[] = {
        { Qt::Key_MediaPlay, { B::Play, B::Pause } },
        { Qt::Key_MediaTogglePlayPause, { B::Play, B::Pause } },
        { Qt::Key_MediaPause, { B::Pause } },
        { Qt::Key_MediaStop, { B::Stop } },
        { Qt::Key_MediaNext, { B::Next } },
        { Qt::Key_MediaPrevious, { B::Prev } },
    };
    for (const auto& [key, buttons] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        shortcut->setObjectName(QKeySequence(key).toString());
        // The lambda copies the button list, since `keys` is gone once this function returns, but
        // only refers to `sound`, which must outlive the shortcuts.
        QObject::connect(shortcut, &QShortcut::activated, window,
            [&sound, buttons = buttons] { pressFirstEnabled(sound, buttons); });
    }
}

} // namespace vantrak
