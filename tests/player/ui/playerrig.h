#pragma once

#include "platform/simulateddrive.h"
#include "support/windowrig.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <optional>
#include <vector>

namespace vantrak {

// Track 1 of 3:20, track 2 of 12:00 and eight more of 3:00: ten tracks.
inline DiscContents tenTracks()
{
    std::vector<SimulatedTrack> tracks { { 3, 20 }, { 12, 0 } };
    for (int i = 0; i < 8; ++i)
        tracks.emplace_back(3, 0);
    return simulatedDisc(tracks);
}

// The Player main window, built by a test in one line: on this disc (or with the tray open),
// loaded from a settings file of these bytes, and ticked once.
struct PlayerRig : WindowRig {
    // startPlaying: another program has the disc playing from track 1 when the window loads.
    explicit PlayerRig(std::optional<DiscContents> disc = tenTracks(), const char* settings = "",
        bool startPlaying = false)
    {
        writeSettingsFile(settings);
        if (!disc)
            startEmpty();
        else if (startPlaying)
            WindowRig::startPlaying(1, std::move(*disc));
        else
            startWithDisc(std::move(*disc));
        music->setEndProgram([this] { ended = true; });
        tick(0);
    }

    void play()
    {
        press(SoundBar::Button::Play);
        poll(500);
    }

    bool ended = false;
};

// A click as the mouse makes it, at a point in pixels.
inline void Click(QWidget* widget, QPoint at = { 2, 2 })
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace vantrak
