/*
 * Builds disc images for the tests from a list of tones and lengths: toneLayout generates samples
 * and titles, and writeToneImage passes that layout to the cue writer.
 */
#include "testimages.h"

#include "platform/cdio/tones.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace vantrak::test {

ImageLayout toneLayout(const std::vector<ToneTrack>& tracks)
{
    ImageLayout layout;
    layout.title = "Test Disc";
    layout.performer = "Test Performer";
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        ImageTrack track;
        if (tracks[i].frequency > 0)
            track.samples = sineTone(tracks[i].frequency, tracks[i].sectors, kToneLevel);
        else
            track.dataSectors = tracks[i].sectors;
        track.title = "Track " + std::to_string(i + 1);
        track.performer = "Performer " + std::to_string(i + 1);
        layout.tracks.push_back(std::move(track));
    }
    return layout;
}

std::filesystem::path writeToneImage(
    const TempFolder& folder, const std::string& name, const std::vector<ToneTrack>& tracks)
{
    const std::filesystem::path cue = folder / (name + ".cue");
    std::string problem;
    // ASSERT_TRUE needs a function returning void, so a failed write is only recorded and the path
    // is returned all the same.
    EXPECT_TRUE(writeCueImage(cue, toneLayout(tracks), &problem)) << problem;
    return cue;
}

void writeText(const std::filesystem::path& file, const std::string& text)
{
    // Binary mode keeps line ends such as \r\n exactly as the test wrote them.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace vantrak::test
