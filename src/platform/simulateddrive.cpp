/*
 * Plays a made-up disc against a Clock: nothing runs in the background, and the position is worked
 * out from the time since play began whenever a caller asks. Methods that depend on the current
 * state call settle() first, which turns a finished load or a finished play into Stopped.
 * playedTo() maps elapsed frames onto the disc and serves both settle() and positionFrame(). The
 * parser and simulatedDisc() build disc contents from track lengths.
 */
#include "platform/simulateddrive.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace vantrak {

namespace {

constexpr int kMaxTracks = 99;
constexpr int kFramesPerMinute = 60 * kFramesPerSecond;

// Reads 1..maxDigits decimal digits at the front of `text` and drops them from it.
std::optional<int> takeNumber(std::string_view& text, std::size_t maxDigits)
{
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    // A longer run of digits is refused, not split: "123" fails when maxDigits is 2.
    if (digits == 0 || digits > maxDigits)
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    return value;
}

bool takeChar(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// "m:ss" or "m:ss.ff", minutes up to 99 as on any CD.
std::optional<SimulatedTrack> parseTrackLength(std::string_view text)
{
    SimulatedTrack track(0, 0);
    const auto minutes = takeNumber(text, 2);
    if (!minutes || !takeChar(text, ':') || text.size() < 2)
        return std::nullopt;
    const auto seconds = takeNumber(text, 2);
    if (!seconds || *seconds >= 60)
        return std::nullopt;
    track.minutes = *minutes;
    track.seconds = *seconds;
    // What follows the point counts frames and is no decimal fraction: "3:20.5" means five frames.
    if (takeChar(text, '.')) {
        const auto frames = takeNumber(text, 2);
        if (!frames || *frames >= kFramesPerSecond)
            return std::nullopt;
        track.frames = *frames;
    }
    // "0:00" is well formed but refused as a track without length, while "0:00.01" passes.
    if (!text.empty() || (track.minutes == 0 && track.seconds == 0 && track.frames == 0))
        return std::nullopt;
    return track;
}

} // namespace

SimulatedTrack::SimulatedTrack(int minutes, int seconds, int frames, bool audio, std::string title)
    : minutes(minutes)
    , seconds(seconds)
    , frames(frames)
    , audio(audio)
    , title(std::move(title))
{
}

DiscContents simulatedDisc(
    const std::vector<SimulatedTrack>& tracks, std::string title, std::string performer)
{
    DiscContents disc;
    disc.title = std::move(title);
    disc.performer = std::move(performer);
    // Tracks lie end to end after the lead-in: behind a first track of 1:00 the second starts at
    // kLeadInFrames + kFramesPerMinute.
    int start = kLeadInFrames;
    for (const auto& t : tracks) {
        DiscTrack track;
        track.startFrame = start;
        track.lengthFrames = t.minutes * kFramesPerMinute + t.seconds * kFramesPerSecond + t.frames;
        track.audio = t.audio;
        track.title = t.title;
        start += track.lengthFrames;
        disc.tracks.push_back(std::move(track));
    }
    disc.leadOutFrame = start;
    return disc;
}

// Splits at white space; one length that does not parse refuses the whole text, so "3:20 x" gives
// nothing rather than one track.
std::optional<DiscContents> parseSimulatedDisc(std::string_view text)
{
    std::vector<SimulatedTrack> tracks;
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    auto it = text.begin();
    while (it != text.end()) {
        it = std::find_if_not(it, text.end(), isBlank);
        const auto end = std::find_if(it, text.end(), isBlank);
        if (it == end)
            break;
        const auto track = parseTrackLength(std::string_view(it, end));
        if (!track)
            return std::nullopt;
        tracks.push_back(*track);
        it = end;
    }
    if (tracks.empty() || tracks.size() > kMaxTracks)
        return std::nullopt;
    return simulatedDisc(tracks);
}

SimulatedDrive::SimulatedDrive(const Clock& clock)
    : m_clock(clock)
{
}

SimulatedDrive::SimulatedDrive(const Clock& clock, DiscContents disc)
    : m_clock(clock)
    , m_state(State::Stopped)
    , m_disc(std::move(disc))
{
    m_position = firstFrame();
}

Drive::State SimulatedDrive::state()
{
    settle();
    return m_state;
}

const DiscContents& SimulatedDrive::contents()
{
    settle();
    // While a disc loads, m_disc holds it already, but callers get m_none until the load is over.
    return m_state == State::Stopped || m_state == State::Playing ? m_disc : m_none;
}

int SimulatedDrive::positionFrame()
{
    settle();
    if (m_state == State::Playing)
        return playedTo(elapsedFrames()).value_or(m_playTo);
    return m_state == State::Stopped ? m_position : 0;
}

void SimulatedDrive::play(int fromFrame, int toFrame)
{
    settle();
    if (m_state != State::Stopped && m_state != State::Playing)
        return;
    fromFrame = clampToDisc(fromFrame);
    toFrame = clampToDisc(toFrame);
    // After clamping, this also catches a start beyond the lead-out and any play on a disc without
    // tracks.
    if (toFrame <= fromFrame) {
        m_state = State::Stopped;
        m_position = fromFrame;
        return;
    }
    m_state = State::Playing;
    m_playFrom = fromFrame;
    m_playTo = toFrame;
    m_playStartMs = m_clock.nowMs();
}

void SimulatedDrive::stop()
{
    settle();
    if (m_state != State::Playing)
        return;
    // Read before the state changes: once Stopped, positionFrame() would return the old
    // m_position.
    m_position = positionFrame();
    m_state = State::Stopped;
}

void SimulatedDrive::seek(int frame)
{
    settle();
    frame = clampToDisc(frame);
    if (m_state == State::Stopped) {
        m_position = frame;
    } else if (m_state == State::Playing) {
        // Play goes on towards the same end; a target past that end leaves nothing to play.
        if (frame >= m_playTo) {
            m_state = State::Stopped;
            m_position = frame;
            return;
        }
        // Start frame and start time must change together; with the old time kept, the frames
        // already played would be added to the new place.
        m_playFrom = frame;
        m_playStartMs = m_clock.nowMs();
    }
}

// Works from any state. The play fields keep their old values, which are read only while Playing.
void SimulatedDrive::eject()
{
    m_state = State::Open;
    m_disc = DiscContents {};
    m_position = 0;
}

namespace {

// Copies the end frame and holds no reference to the drive, so a later eject or the drive's
// destruction does not affect it.
class SilentDisc final : public DiscReader {
public:
    explicit SilentDisc(int endFrame)
        : m_endFrame(endFrame)
    {
    }

    bool read(int frame, int count, std::span<char> out) override
    {
        std::fill(out.begin(), out.end(), 0);
        // The range may end exactly at m_endFrame: with 1000, frame 990 and count 10 pass, count
        // 11 fails. The buffer is zeroed either way.
        return frame >= 0 && frame + count <= m_endFrame;
    }
    ReadErrors errors() const override { return {}; }

private:
    int m_endFrame;
};

} // namespace

std::unique_ptr<DiscReader> SimulatedDrive::lendDisc()
{
    const State now = state();
    if (now != State::Stopped && now != State::Playing)
        return nullptr;
    stop();
    return std::make_unique<SilentDisc>(m_disc.leadOutFrame);
}

void SimulatedDrive::insert(DiscContents disc)
{
    m_disc = std::move(disc);
    // The drive stays NotReady until settle() finds the load time gone by; only then is m_position
    // set for this disc.
    m_state = State::NotReady;
    m_readyAtMs = m_clock.nowMs() + kSimulatedLoadMs;
}

void SimulatedDrive::insertPlaying(DiscContents disc, int fromTrack)
{
    m_disc = std::move(disc);
    // Skips the load time, and must come before play(), which does nothing in a drive that is Open
    // or NotReady.
    m_state = State::Stopped;
    m_position = firstFrame();
    if (m_disc.tracks.empty())
        return;
    // Track numbers count from 1 and go to the nearest one present: of ten tracks, 0 gives index 0
    // and 12 gives index 9. The return above keeps the upper bound from being 0.
    const auto index = static_cast<std::size_t>(
        std::clamp(fromTrack, 1, static_cast<int>(m_disc.tracks.size())) - 1);
    play(m_disc.tracks[index].startFrame, m_disc.leadOutFrame);
}

void SimulatedDrive::settle()
{
    if (m_state == State::NotReady && m_clock.nowMs() >= m_readyAtMs) {
        m_state = State::Stopped;
        m_position = firstFrame();
    }
    // No value means that no audio is left before m_playTo, so a play over data tracks alone ends
    // at once.
    if (m_state == State::Playing && !playedTo(elapsedFrames())) {
        m_state = State::Stopped;
        m_position = m_playTo;
    }
}

int SimulatedDrive::clampToDisc(int frame) const
{
    // std::clamp needs an upper bound no lower than the first; the inner max ensures it whatever
    // leadOutFrame holds.
    return std::clamp(frame, firstFrame(), std::max(firstFrame(), m_disc.leadOutFrame));
}

int SimulatedDrive::firstFrame() const
{
    return m_disc.tracks.empty() ? m_disc.leadOutFrame : m_disc.tracks.front().startFrame;
}

int SimulatedDrive::trackEnd(std::size_t index) const
{
    const auto& track = m_disc.tracks[index];
    return track.startFrame + track.lengthFrames;
}

// Spends frames on audio only; data tracks and gaps take no time. Take audio at 0-100, data at
// 100-300 and audio at 300-500, played from 50 to 500: of 70 frames, 50 finish the first track,
// the data is passed over and the other 20 give 320.
std::optional<int> SimulatedDrive::playedTo(std::int64_t frames) const
{
    const auto& tracks = m_disc.tracks;
    int position = m_playFrom;
    // Each pass moves position forward or returns, so the loop ends. The search relies on the
    // tracks being sorted by startFrame.
    while (position < m_playTo) {
        // The track holding the position: the last one that starts at or before it.
        const auto after = std::upper_bound(tracks.begin(), tracks.end(), position,
            [](int frame, const DiscTrack& track) { return frame < track.startFrame; });
        if (after == tracks.begin()) {
            position = tracks.empty() ? m_playTo : tracks.front().startFrame;
            continue;
        }
        const auto index = static_cast<std::size_t>(after - tracks.begin() - 1);
        const int end = std::min(trackEnd(index), m_playTo);
        if (end <= position) {
            // A gap after the track: nothing to hear until the next one starts.
            position = after == tracks.end() ? m_playTo : std::min(after->startFrame, m_playTo);
            continue;
        }
        if (!tracks[index].audio) {
            position = end;
            continue;
        }
        // Exactly end - position frames finish the track, so the position then belongs to whatever
        // follows. The test also keeps the cast to int lossless.
        if (frames < end - position)
            return position + static_cast<int>(frames);
        frames -= end - position;
        position = end;
    }
    return std::nullopt;
}

std::int64_t SimulatedDrive::elapsedFrames() const
{
    // A clock set back counts as no time passed, so the position does not fall before m_playFrom.
    const auto elapsedMs = std::max<std::int64_t>(0, m_clock.nowMs() - m_playStartMs);
    // Multiplying first keeps parts of a second; dividing first would turn 999 ms into 0 frames.
    return elapsedMs * kFramesPerSecond / 1000;
}

void SimulatedDrive::loseDisc(std::string problem)
{
    eject();
    // Kept until takeProblem() collects it; another loss before that overwrites it.
    m_problem = std::move(problem);
}

std::string SimulatedDrive::takeProblem()
{
    // Emptied as it is read, so a problem is handed out once.
    return std::exchange(m_problem, {});
}

} // namespace vantrak
