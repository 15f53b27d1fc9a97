#pragma once

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/profile.h"
#include "platform/simulateddrive.h"
#include "platform/ui/picturestrip.h"
#include "player/ui/music.h"
#include "player/ui/soundbar.h"
#include "support/scripted.h"
#include "support/windowrig.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
// Texts read as texts in a failure message.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace vantrak {

// The real main window on a simulated drive, with the manual clock and scripted services.
// A test starts the window with the drive as it wants it, advances the clock and calls the
// tick and the status update itself, as the timers would.
class MusicTest : public ::testing::Test, public WindowRig {
public:
    static constexpr int kTickMs = 750;

    // Eight tracks: 3:20, 4:05, 5:10, 2:48, 6:01, 3:00, 4:30, 2:15.
    static DiscContents eightTracks()
    {
        return *parseSimulatedDisc("3:20.50 4:05 5:10.12 2:48 6:01 3:00 4:30 2:15");
    }

    void SetUp() override
    {
        // Each test starts without a settings file, as on a fresh machine.
        QFile::remove(SettingsFilePath());
    }

    void TearDown() override
    {
        music.reset();
        QFile::remove(SettingsFilePath());
        EXPECT_TRUE(s.boxes.allAnswersUsed()) << "a queued answer was never asked for";
    }

    void writeSetting(const char* section, const char* key, const char* value)
    {
        ProfileFile(SettingsFilePath()).write(section, key, value);
    }

    // Starts the window on a drive with the tray open.
    void startEmpty() { start(std::make_unique<SimulatedDrive>(s.clock)); }
    // Starts the window with a disc loaded and halted at track 1.
    void startWithDisc(DiscContents disc = eightTracks())
    {
        start(std::make_unique<SimulatedDrive>(s.clock, std::move(disc)));
    }
    // Starts the window while another program plays the disc from `track`.
    void startPlaying(int track, DiscContents disc = eightTracks())
    {
        auto d = std::make_unique<SimulatedDrive>(s.clock);
        d->insertPlaying(std::move(disc), track);
        start(std::move(d));
    }

    void start(std::unique_ptr<SimulatedDrive> d) { startWindow(std::move(d)); }

    void tick(int ms = kTickMs)
    {
        s.clock.advance(ms);
        WindowRig::tick();
    }
    // A tick with the status update the device control raises between ticks.
    void poll(int ms = kTickMs)
    {
        s.clock.advance(ms);
        statusUpdate();
        music->mainLoop().Timer1_Timer();
    }

    void press(SoundBar::Button button) { music->Sound->button(button)->click(); }
    bool enabled(SoundBar::Button button) const
    {
        return music->Sound->button(button)->isEnabled();
    }
    TransportSet buttons() const { return music->Sound->transportButtons(); }

    int deviceTrack() { return TrackOf(devicePosition()); }
    int deviceSecondsIntoTrack() { return SecondsIntoTrack(devicePosition()); }
    std::int32_t devicePosition() { return devicePositionIn(kTimeFormatTmsf); }

    QString text(const QLabel* label) const { return label->text(); }
    // The commands the device received since the last call.
    std::vector<std::string> takeCommands() { return std::exchange(commands, {}); }
};

} // namespace vantrak
