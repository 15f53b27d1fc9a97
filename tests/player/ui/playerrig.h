#pragma once

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/profile.h"
#include "platform/simulateddrive.h"
#include "player/ui/music.h"
#include "player/ui/soundbar.h"
#include "support/scripted.h"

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
struct PlayerRig {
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
            ? std::make_unique<SimulatedDrive>(services.clock, std::move(*disc))
            : std::make_unique<SimulatedDrive>(services.clock);
        drive = owned.get();
        if (disc && startPlaying)
            drive->insertPlaying(std::move(*disc), 1);
        device = std::make_unique<CdDevice>(std::move(owned));
        device->onCommand = [this](std::string_view c) { commands.emplace_back(c); };
        music = std::make_unique<Music>(services.services(), *device);
        music->setEndProgram([this] { ended = true; });
        music->show();
        tick();
    }
    ~PlayerRig()
    {
        EXPECT_TRUE(services.boxes.allAnswersUsed());
        EXPECT_TRUE(services.dialogs.allScriptsUsed());
        music.reset();
        QFile::remove(SettingsFilePath());
    }

    void tick() { music->mainLoop().Timer1_Timer(); }
    void statusUpdate() { music->mainLoop().Sound_StatusUpdate(); }
    // Time passes as the tick and the status update see it.
    void run(std::int64_t ms)
    {
        services.clock.advance(ms);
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
    std::int32_t positionMs()
    {
        const int format = device->TimeFormat();
        device->setTimeFormat(kTimeFormatMilliseconds);
        const auto ms = device->Position();
        device->setTimeFormat(format);
        return ms;
    }
    std::int32_t positionTmsf()
    {
        const int format = device->TimeFormat();
        device->setTimeFormat(kTimeFormatTmsf);
        const auto p = device->Position();
        device->setTimeFormat(format);
        return p;
    }

    ScriptedServices services;
    SimulatedDrive* drive = nullptr;
    std::unique_ptr<CdDevice> device;
    std::unique_ptr<Music> music;
    std::vector<std::string> commands;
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
