#pragma once

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/profile.h"
#include "platform/simulateddrive.h"
#include "player/ui/music.h"
#include "player/ui/soundbar.h"
#include "support/scripted.h"
#include "support/windowrig.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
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

// The Player main window on a simulated drive with the manual clock and scripted services,
// loaded from a settings file of the test's own. Nothing runs by itself: the test advances
// the clock and calls the tick and the status update.
struct PlayerRig : WindowRig {
    // startPlaying: another program has the disc playing from track 1 when the window loads.
    explicit PlayerRig(std::optional<DiscContents> disc = tenTracks(), const char* settings = "",
        bool startPlaying = false)
    {
        const QString path = SettingsFilePath();
        QFile::remove(path);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(settings);
        file.close();

        auto owned = disc && !startPlaying
            ? std::make_unique<SimulatedDrive>(s.clock, std::move(*disc))
            : std::make_unique<SimulatedDrive>(s.clock);
        if (disc && startPlaying)
            owned->insertPlaying(std::move(*disc), 1);
        startWindow(std::move(owned));
        music->setEndProgram([this] { ended = true; });
        tick();
    }
    ~PlayerRig() override
    {
        EXPECT_TRUE(s.boxes.allAnswersUsed());
        EXPECT_TRUE(s.dialogs.allScriptsUsed());
        music.reset();
        QFile::remove(SettingsFilePath());
    }

    // Time passes as the tick and the status update see it.
    void run(std::int64_t ms)
    {
        s.clock.advance(ms);
        statusUpdate();
        tick();
    }
    void press(SoundBar::Button button) { music->Sound->press(button); }
    void play()
    {
        press(SoundBar::Button::Play);
        run(500);
    }

    // Where the drive is, in milliseconds of disc time, without disturbing the player's format.
    std::int32_t positionMs() { return devicePositionIn(kTimeFormatMilliseconds); }
    std::int32_t positionTmsf() { return devicePositionIn(kTimeFormatTmsf); }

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
