#pragma once

#include "platform/cddevice.h"
#include "platform/simulateddrive.h"
#include "player/ui/mainloop.h"
#include "player/ui/music.h"
#include "player/ui/soundbar.h"
#include "programming/tracklines.h"
#include "support/scripted.h"
#include "support/windowrig.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vantrak::test {

// Track n of the test discs lasts 3 minutes and n seconds, so every track has its own length.
inline int testTrackSeconds(int track)
{
    return 180 + track;
}

// The Player main window on a simulated disc with a manual clock and scripted services, with
// every device command recorded.
class ProgrammingWindow : public ::testing::Test, public WindowRig {
protected:
    static constexpr int kTickMs = 250;
    static constexpr int kStatusUpdateMs = 500;

    void start(int tracks = 12)
    {
        std::vector<SimulatedTrack> layout;
        for (int track = 1; track <= tracks; ++track)
            layout.emplace_back(0, testTrackSeconds(track));
        const Services services { s.clock, boxes ? *boxes : s.boxes, s.dialogs, s.pointer, s.events,
            s.random };
        startWindow(std::make_unique<SimulatedDrive>(s.clock, simulatedDisc(layout)), services);
        commands.clear();
    }

    void TearDown() override
    {
        EXPECT_TRUE(s.boxes.allAnswersUsed()) << "a queued answer was not asked for";
        EXPECT_TRUE(s.dialogs.allScriptsUsed()) << "a dialog script did not run";
    }

    // Time passes as it does in the program: a tick every 250 ms while Timer1 runs and a
    // status update every 500 ms.
    void run(std::int64_t ms)
    {
        for (std::int64_t t = 0; t < ms; t += kTickMs) {
            s.clock.advance(kTickMs);
            m_elapsed += kTickMs;
            if (m_elapsed % kStatusUpdateMs == 0)
                music->mainLoop().Sound_StatusUpdate();
            if (music->Timer1->isActive())
                music->mainLoop().Timer1_Timer();
        }
    }

    // Runs until a command starting with `prefix` has been issued, at most `limitMs`; returns
    // the milliseconds it took, or -1.
    std::int64_t runUntilCommand(const std::string& prefix, std::int64_t limitMs = 400'000)
    {
        const std::size_t seen = commands.size();
        for (std::int64_t t = 0; t < limitMs; t += kTickMs) {
            run(kTickMs);
            for (std::size_t i = seen; i < commands.size(); ++i) {
                if (commands[i].rfind(prefix, 0) == 0)
                    return t + kTickMs;
            }
        }
        return -1;
    }

    // The lines of a disc's tracks, as TrackList shows them.
    static QString line(int track)
    {
        return QString::fromStdU16String(MakeTrackLine(track, testTrackSeconds(track)));
    }

    void setSelected(std::initializer_list<int> tracks) { fill(music->Selected, tracks); }
    void setRandomTracks(std::initializer_list<int> tracks) { fill(music->RandomTracks, tracks); }

    static std::vector<int> tracksOf(const QListWidget* list)
    {
        std::vector<int> tracks;
        for (int row = 0; row < list->count(); ++row)
            tracks.push_back(TrackNumberOf(list->item(row)->text().toStdU16String()));
        return tracks;
    }

    // The seconds into the current track, as the device reports them.
    int secondsIntoTrack() { return SecondsIntoTrack(device->Position()); }
    int currentTrack() { return TrackOf(device->Position()); }

    // Boxes the window shows instead of s.boxes, when a test watches them itself.
    MessageBoxes* boxes = nullptr;

private:
    static void fill(QListWidget* list, std::initializer_list<int> tracks)
    {
        list->clear();
        for (int track : tracks)
            list->addItem(line(track));
    }

    std::int64_t m_elapsed = 0;
};

} // namespace vantrak::test
