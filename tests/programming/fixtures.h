#pragma once

#include "platform/randomsource.h"
#include "programming/tracklines.h"
#include "programming/tracklist.h"

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace vantrak::test {

// Gives the values it was handed, in order, over and over.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values)
        : m_values(std::move(values))
    {
    }
    double next() override
    {
        const double value = m_values[m_next];
        m_next = (m_next + 1) % m_values.size();
        return value;
    }

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

// A fixed-seed uniform source, the same on every run.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    double next() override { return m_engine() / 4294967296.0; }

private:
    std::mt19937 m_engine;
};

// Untitled lines of a disc whose tracks last the given seconds, track 1 first.
inline TrackLines DiscLines(std::initializer_list<long> seconds)
{
    TrackLines lines;
    int track = 1;
    for (long s : seconds)
        lines.push_back(MakeTrackLine(track++, s));
    return lines;
}

// A disc of `count` tracks, track n lasting n minutes.
inline TrackLines DiscOfTracks(int count)
{
    TrackLines lines;
    for (int track = 1; track <= count; ++track)
        lines.push_back(MakeTrackLine(track, track * 60L));
    return lines;
}

// The track numbers of a list, in order.
inline std::vector<int> TracksOf(const TrackLines& lines)
{
    std::vector<int> tracks;
    for (const auto& line : lines)
        tracks.push_back(TrackNumberOf(line));
    return tracks;
}

} // namespace vantrak::test
