#pragma once

#include "platform/cddevice.h"
#include "platform/simulateddrive.h"
#include "player/ui/mainloop.h"
#include "player/ui/music.h"
#include "player/ui/soundbar.h"
#include "programming/tracklines.h"
#include "shell/settings.h"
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

// The Player main window on a disc of `kTracks` tracks, each of its own length, at the high
// sensitivity (Timer1 every 250 ms, the status update every 500 ms), with every device
// command recorded.
class ProgrammingWindow : public ::testing::Test, public WindowRig {
protected:
    static constexpr int kTracks = 12;
    static constexpr int kTimer1Ms = 250;
    static constexpr int kStatusUpdateMs = 500;

    ProgrammingWindow()
    {
        std::vector<SimulatedTrack> layout;
        for (int track = 1; track <= kTracks; ++track)
            layout.emplace_back(0, testTrackSeconds(track));
        standardDisc = simulatedDisc(layout);
        EXPECT_TRUE(WriteDefaultSettings(settings()));
        writeSetting("Timing", "Sensitivity", QByteArray::number(kTimer1Ms).constData());
        writeSetting("Timing", "Sensitivity 2", QByteArray::number(kStatusUpdateMs).constData());
    }

    // Runs until a command starting with `prefix` has been issued, at most `limitMs`; returns
    // the milliseconds it took, or -1.
    std::int64_t runUntilCommand(const std::string& prefix, std::int64_t limitMs = 400'000)
    {
        const std::size_t seen = commands.size();
        for (std::int64_t t = 0; t < limitMs; t += kTimer1Ms) {
            run(kTimer1Ms);
            for (std::size_t i = seen; i < commands.size(); ++i) {
                if (commands[i].rfind(prefix, 0) == 0)
                    return t + kTimer1Ms;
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

private:
    static void fill(QListWidget* list, std::initializer_list<int> tracks)
    {
        list->clear();
        for (int track : tracks)
            list->addItem(line(track));
    }
};

} // namespace vantrak::test
