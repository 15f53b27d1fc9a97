/*
 * Checks the MusicBrainz and freedb ids, the table of contents text and the lookup address worked
 * out from a disc's layout. One real layout with known ids anchors the results, and the same
 * layout with a data session added must give the same MusicBrainz id. A simulated disc covers a
 * layout small enough to work out by hand.
 */
#include "catalogue/discids.h"
#include "platform/simulateddrive.h"

#include <gtest/gtest.h>
#include <vector>

namespace vantrak {
namespace {

// libdiscid's own test disc: 22 tracks, lead-out at 303602.
const std::vector<int> kStarts
    = { 150, 9700, 25887, 39297, 53795, 63735, 77517, 94877, 107270, 123552, 135522, 148422, 161197,
          174790, 192022, 205545, 218010, 228700, 239590, 255470, 266932, 288750 };
constexpr int kLeadOut = 303602;
constexpr const char* kToc = "1 22 303602 150 9700 25887 39297 53795 63735 77517 94877 107270 "
                             "123552 135522 148422 161197 174790 192022 205545 218010 228700 "
                             "239590 255470 266932 288750";

// Makes each track end where the next one starts and the last one at the lead-out, so the layout
// has no gaps.
DiscContents discOf(const std::vector<int>& starts, int leadOut)
{
    DiscContents disc;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts[i + 1] : leadOut;
        DiscTrack track;
        track.startFrame = starts[i];
        track.lengthFrames = end - starts[i];
        disc.tracks.push_back(track);
    }
    disc.leadOutFrame = leadOut;
    return disc;
}

TEST(DiscIds, KnownTableOfContentsGivesLibdiscidsIdsAndTheLookupAddress)
{
    const auto ids = DiscIdsOf(discOf(kStarts, kLeadOut));
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->musicBrainz, "xUp1F2NkfP8s8jaeFn_Av3jNEI4-");
    // The last byte, 0x16, is the 22 tracks. The middle two, 0x0fce, are 4046 seconds: 303602 / 75
    // gives 4048, less the 2 seconds before the first track.
    EXPECT_EQ(ids->freedb, "370fce16");
    EXPECT_EQ(ids->toc, kToc);
    EXPECT_EQ(ids->lookupUrl,
        "https://musicbrainz.org/cdtoc/attach?id=xUp1F2NkfP8s8jaeFn_Av3jNEI4-&tracks=22&toc=1+22+"
        "303602+150+9700+25887+39297+53795+63735+77517+94877+107270+123552+135522+148422+161197+"
        "174790+192022+205545+218010+228700+239590+255470+266932+288750");
}

TEST(DiscIds, TrailingDataSessionIsLeftOutAsMusicBrainzCountsIt)
{
    // The same audio session followed by a data track 11400 frames after its lead-out: the
    // disc is known by its audio session alone.
    DiscContents disc = discOf(kStarts, kLeadOut);
    DiscTrack data;
    data.startFrame = kLeadOut + 11400;
    data.lengthFrames = 20000;
    data.audio = false;
    disc.tracks.push_back(data);
    // The disc now ends at 335002, so the id comes out right only if the audio lead-out of 303602
    // is used in its place.
    disc.leadOutFrame = kLeadOut + 11400 + 20000;
    const auto ids = DiscIdsOf(disc);
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->musicBrainz, "xUp1F2NkfP8s8jaeFn_Av3jNEI4-");
}

TEST(DiscIds, SimulatedDiscHasIdsFromItsLayoutAndADiscWithoutAudioHasNone)
{
    const DiscContents simulated = simulatedDisc({ { 3, 20 }, { 4, 5 } });
    const auto ids = DiscIdsOf(simulated);
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->musicBrainz.size(), 28u);
    EXPECT_EQ(ids->freedb.size(), 8u);
    // Lead-out 150 + (200 + 245) seconds of frames, two tracks.
    EXPECT_EQ(ids->toc, "1 2 33525 150 15150");
    // freedb: digit sum of the start seconds (2 and 202), total seconds 445, two tracks.
    EXPECT_EQ(ids->freedb, "0601bd02");

    DiscContents data = simulatedDisc({ { 3, 20, 0, false } });
    EXPECT_FALSE(DiscIdsOf(data));
    EXPECT_FALSE(DiscIdsOf(DiscContents {}));
}

} // namespace
} // namespace vantrak
