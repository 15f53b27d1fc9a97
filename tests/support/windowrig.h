#pragma once

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/profile.h"
#include "platform/simulateddrive.h"
#include "platform/ui/services.h"
#include "player/ui/mainloop.h"
#include "player/ui/music.h"
#include "player/ui/soundbar.h"
#include "support/qtprinters.h"
#include "support/scripted.h"

#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrak {

// The real main window on a simulated drive, with the manual clock and scripted services:
// what every window test builds on, and the steps every window test takes. A fixture adds
// only what is its own (its disc, its files, its scripted pieces).
//
// Nothing runs by itself; a test moves time on in one of three ways, as the timers would:
//   tick(ms)  the clock moves on by ms and Timer1 ticks once;
//   poll(ms)  the clock moves on by ms, the device raises its status update, then Timer1 ticks;
//   run(ms)   ms pass with the status update and Timer1 (while it runs) at their intervals, in
//             time order, counted from the window's start.
//
// Each test starts without a settings file, as on a fresh machine, and leaves none; every box
// answer and dialog script it queued must have been used by its end.
class WindowRig {
public:
    // Timer1's interval at the default sensitivity.
    static constexpr int kTickMs = 750;

    WindowRig() { QFile::remove(SettingsFilePath()); }
    WindowRig(const WindowRig&) = delete;
    WindowRig& operator=(const WindowRig&) = delete;
    virtual ~WindowRig()
    {
        music.reset();
        EXPECT_TRUE(s.boxes.allAnswersUsed()) << "a queued answer was never asked for";
        EXPECT_TRUE(s.dialogs.allScriptsUsed()) << "a scripted dialog never opened";
        QFile::remove(SettingsFilePath());
    }

    // The drive and the window.

    // Puts the drive behind a new device; every device command is recorded in `commands`.
    // Any window there was is closed first.
    void attachDrive(std::unique_ptr<SimulatedDrive> simulated)
    {
        music.reset();
        drive = simulated.get();
        device = std::make_unique<CdDevice>(std::move(simulated));
        device->onCommand = [this](std::string_view command) { commands.emplace_back(command); };
    }
    // Creates the window on the drive (with `boxes` in place of the scripted ones when a test
    // gives its own), lets the fixture prepare it, and shows it; run() counts from here.
    void startWindow(std::unique_ptr<SimulatedDrive> simulated)
    {
        attachDrive(std::move(simulated));
        const Services services { s.clock, boxes ? *boxes : s.boxes, s.dialogs, s.pointer, s.events,
            s.random };
        music = std::make_unique<Music>(services, *device);
        beforeShow(*music);
        music->show();
        startTimers();
    }
    // The window on a drive with the tray open.
    void startEmpty() { startWindow(std::make_unique<SimulatedDrive>(s.clock)); }
    // The window with a disc loaded and halted at track 1: the fixture's own, or this one.
    void startWithDisc() { startWithDisc(standardDisc); }
    void startWithDisc(DiscContents disc)
    {
        startWindow(std::make_unique<SimulatedDrive>(s.clock, std::move(disc)));
    }
    void startWithDisc(const std::vector<SimulatedTrack>& tracks)
    {
        startWithDisc(simulatedDisc(tracks));
    }
    // The window while another program plays the disc from `track`.
    void startPlaying(int track) { startPlaying(track, standardDisc); }
    void startPlaying(int track, DiscContents disc)
    {
        auto playing = std::make_unique<SimulatedDrive>(s.clock);
        playing->insertPlaying(std::move(disc), track);
        startWindow(std::move(playing));
    }
    // Closes the tray with the disc and lets the drive read it and the window see it.
    void insertDisc(DiscContents disc)
    {
        drive->insert(std::move(disc));
        run(kSimulatedLoadMs + 3000);
    }
    void insertDisc(const std::vector<SimulatedTrack>& tracks)
    {
        insertDisc(simulatedDisc(tracks));
    }

    // Time.

    void tick(std::int64_t ms = kTickMs)
    {
        s.clock.advance(ms);
        music->mainLoop().Timer1_Timer();
    }
    void poll(std::int64_t ms = kTickMs)
    {
        s.clock.advance(ms);
        music->mainLoop().Sound_StatusUpdate();
        music->mainLoop().Timer1_Timer();
    }
    void run(std::int64_t ms)
    {
        const std::int64_t end = s.clock.nowMs() + ms;
        for (;;) {
            const std::int64_t next = std::min(m_nextTick, m_nextUpdate);
            if (next > end)
                break;
            s.clock.set(next);
            if (next == m_nextUpdate) {
                music->mainLoop().Sound_StatusUpdate();
                m_nextUpdate += music->Sound->updateInterval();
            }
            if (next == m_nextTick) {
                if (music->Timer1->isActive())
                    music->mainLoop().Timer1_Timer();
                m_nextTick += music->Timer1->interval();
            }
        }
        s.clock.set(end);
    }

    // What the user does and sees.

    // A click on a transport button; a disabled one takes none.
    void press(SoundBar::Button button) { music->Sound->button(button)->click(); }
    bool enabled(SoundBar::Button button) const
    {
        return music->Sound->button(button)->isEnabled();
    }
    TransportSet buttons() const { return music->Sound->transportButtons(); }
    QString text(const QLabel* label) const { return label->text(); }
    QStringList lines(const QListWidget* list) const
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    // The text of each box the window showed, in order.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& box : s.boxes.shown())
            texts << box.text;
        return texts;
    }

    // The drive as it is.

    // Where the drive is, in the given time format, without disturbing the player's format.
    std::int32_t devicePositionIn(int format)
    {
        const int before = device->TimeFormat();
        device->setTimeFormat(format);
        const auto position = device->Position();
        device->setTimeFormat(before);
        return position;
    }
    std::int32_t devicePositionTmsf() { return devicePositionIn(kTimeFormatTmsf); }
    std::int32_t devicePositionMs() { return devicePositionIn(kTimeFormatMilliseconds); }
    int deviceTrack() { return TrackOf(devicePositionTmsf()); }
    int deviceSecondsIntoTrack() { return SecondsIntoTrack(devicePositionTmsf()); }
    // The commands the device received since the last call.
    std::vector<std::string> takeCommands() { return std::exchange(commands, {}); }

    // The settings file.

    ProfileFile settings() const { return ProfileFile(SettingsFilePath()); }
    void writeSetting(const char* section, const char* key, const char* value) const
    {
        EXPECT_TRUE(settings().write(section, key, value)) << section << '/' << key;
    }
    void writeSettingsFile(const QByteArray& bytes) const
    {
        QFile file(SettingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray settingsBytes() const
    {
        QFile file(SettingsFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    ScriptedServices s;
    // Boxes the window shows instead of s.boxes, when a test watches them itself.
    MessageBoxes* boxes = nullptr;
    // The disc of startWithDisc() and startPlaying(track).
    DiscContents standardDisc = *parseSimulatedDisc("3:20 4:05 2:48");
    SimulatedDrive* drive = nullptr;
    std::unique_ptr<CdDevice> device;
    std::unique_ptr<Music> music;
    std::vector<std::string> commands;

protected:
    // Prepares the window before it loads.
    virtual void beforeShow(Music&) { }
    // Timer1 and the status update count their intervals from now, as at a start.
    void startTimers()
    {
        m_nextTick = s.clock.nowMs() + music->Timer1->interval();
        m_nextUpdate = s.clock.nowMs() + music->Sound->updateInterval();
    }

private:
    std::int64_t m_nextTick = 0;
    std::int64_t m_nextUpdate = 0;
};

} // namespace vantrak
