#include "catalogue/discids.h"

#include "platform/sharedlibrary.h"

#include <discid/discid.h>
#include <memory>
#include <optional>
#include <vector>

namespace vantrak {

namespace {

// The lead-out of an enhanced CD's audio session lies this far before its data session: the
// session's own lead-out, the next one's lead-in and its pregap.
constexpr int kSessionGapFrames = 11400;
constexpr int kMaxTracks = 99;

// libdiscid's calls, taken from the library at the first ID worked out: a start works out
// none, so the library is not loaded with the program.
struct DiscIdCalls {
    decltype(&discid_new) create = nullptr;
    decltype(&discid_free) free = nullptr;
    decltype(&discid_put) put = nullptr;
    decltype(&discid_get_id) id = nullptr;
    decltype(&discid_get_freedb_id) freedbId = nullptr;
    decltype(&discid_get_toc_string) toc = nullptr;
};

struct LoadedDiscId {
    std::optional<DiscIdCalls> calls;
    std::string problem; // when calls is empty
};

LoadedDiscId loadDiscId()
{
    SharedLibrary library(kDiscIdLibrary);
    DiscIdCalls calls;
    library.find(calls.create, "discid_new");
    library.find(calls.free, "discid_free");
    library.find(calls.put, "discid_put");
    library.find(calls.id, "discid_get_id");
    library.find(calls.freedbId, "discid_get_freedb_id");
    library.find(calls.toc, "discid_get_toc_string");
    if (!library.complete())
        return { std::nullopt, library.problem() };
    return { calls, {} };
}

const LoadedDiscId& loadedDiscId()
{
    static const LoadedDiscId loaded = loadDiscId();
    return loaded;
}

// Null without libdiscid: no disc then has IDs.
const DiscIdCalls* discIdCalls()
{
    const LoadedDiscId& loaded = loadedDiscId();
    return loaded.calls ? &*loaded.calls : nullptr;
}

std::string plusJoined(const std::string& toc)
{
    std::string joined = toc;
    for (char& c : joined) {
        if (c == ' ')
            c = '+';
    }
    return joined;
}

} // namespace

std::optional<DiscIds> DiscIdsOf(int first, int last, int leadOutFrame, std::span<const int> starts)
{
    if (first < 1 || last < first || last > kMaxTracks
        || starts.size() != static_cast<std::size_t>(last - first + 1))
        return std::nullopt;
    // libdiscid's offsets: the lead-out at 0, track n at n.
    std::vector<int> offsets(static_cast<std::size_t>(kMaxTracks) + 1, 0);
    offsets[0] = leadOutFrame;
    for (std::size_t i = 0; i < starts.size(); ++i)
        offsets[static_cast<std::size_t>(first) + i] = starts[i];
    const DiscIdCalls* calls = discIdCalls();
    if (calls == nullptr)
        return std::nullopt;
    const std::unique_ptr<DiscId, decltype(&discid_free)> disc(calls->create(), calls->free);
    if (!disc || !calls->put(disc.get(), first, last, offsets.data()))
        return std::nullopt;
    DiscIds ids;
    ids.musicBrainz = calls->id(disc.get());
    ids.freedb = calls->freedbId(disc.get());
    ids.toc = calls->toc(disc.get());
    ids.lookupUrl = "https://musicbrainz.org/cdtoc/attach?id=" + ids.musicBrainz
        + "&tracks=" + std::to_string(last - first + 1) + "&toc=" + plusJoined(ids.toc);
    return ids;
}

std::string DiscIdsUnavailable()
{
    const LoadedDiscId& loaded = loadedDiscId();
    return loaded.calls ? std::string() : loaded.problem;
}

std::optional<DiscIds> DiscIdsOf(const DiscContents& disc)
{
    std::size_t count = disc.tracks.size();
    int leadOut = disc.leadOutFrame;
    while (count > 0 && !disc.tracks[count - 1].audio) {
        --count;
        leadOut = disc.tracks[count].startFrame - kSessionGapFrames;
    }
    if (count == 0)
        return std::nullopt;
    if (count < disc.tracks.size() && leadOut <= disc.tracks[count - 1].startFrame)
        leadOut = disc.tracks[count].startFrame; // no room for a session gap: a one-session disc
    std::vector<int> starts;
    for (std::size_t i = 0; i < count; ++i)
        starts.push_back(disc.tracks[i].startFrame);
    return DiscIdsOf(1, static_cast<int>(count), leadOut, starts);
}

} // namespace vantrak
