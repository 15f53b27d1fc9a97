/*
 * Synthesises interleaved 16-bit stereo, either as a plain sine or as a mix of struck notes. Notes
 * are rendered once as mono waves at full level, then scaled by level and pan into two
 * floating-point buffers. Conversion to integers comes last, so overlapping notes are summed
 * before anything is clamped or rounded.
 */
#include "platform/cdio/tones.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace vantrak {

namespace {

constexpr double kFullScale = 32767.0;
constexpr double kAttackSeconds = 0.01;
constexpr double kReleaseSeconds = 0.08;

// Relative strengths of the partials of a note: a warm, bell-like tone without harshness.
constexpr double kPartials[] = { 1.0, 0.35, 0.12 };

std::int16_t toSample(double value)
{
    // Clamping comes before the cast, so a loud mix flattens at the limit instead of wrapping
    // round. The range is symmetric: -1.0 gives -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * kFullScale));
}

} // namespace

Pcm sineTone(double frequency, int sectors, double level)
{
    const std::size_t frames = static_cast<std::size_t>(sectors) * kSampleFramesPerSector;
    Pcm pcm(frames * kChannels);
    const double step = 2.0 * std::numbers::pi * frequency / kSampleRate;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::int16_t sample = toSample(level * std::sin(step * static_cast<double>(i)));
        pcm[2 * i] = sample;
        pcm[2 * i + 1] = sample;
    }
    return pcm;
}

namespace {

// One note at full level: partials under a decay to about 1/100 over its length, with a soft
// attack and release so that it does not click.
std::vector<double> strike(double frequency, double lengthSeconds)
{
    constexpr std::size_t kPartialCount = std::size(kPartials);
    const auto count = static_cast<std::size_t>(lengthSeconds * kSampleRate);
    // The partials sum to 1.47. Starting the decay at 1/1.47 keeps the wave within -1..1 even if
    // all of them peak together.
    double partialSum = 0.0;
    for (double partial : kPartials)
        partialSum += partial;
    // Each partial is a phasor turned a fixed angle per sample: no sine per sample.
    double re[kPartialCount], im[kPartialCount], turnRe[kPartialCount], turnIm[kPartialCount];
    for (std::size_t p = 0; p < kPartialCount; ++p) {
        // Partial p sounds at p + 1 times the note's frequency: 440 Hz brings 880 and 1320 Hz.
        const double w
            = 2.0 * std::numbers::pi * frequency * static_cast<double>(p + 1) / kSampleRate;
        // The phasor starts at angle 0, so the sine read from im begins at zero.
        re[p] = 1.0;
        im[p] = 0.0;
        turnRe[p] = std::cos(w);
        turnIm[p] = std::sin(w);
    }
    // Multiplied count times, this factor comes to exp(-ln 100), which is 1/100, whatever the
    // note's length.
    const double decayPerSample = std::exp(-std::log(100.0) / static_cast<double>(count));
    const double attackSamples = kAttackSeconds * kSampleRate;
    const double releaseSamples = kReleaseSeconds * kSampleRate;
    std::vector<double> wave(count);
    double decay = 1.0 / partialSum;
    for (std::size_t i = 0; i < count; ++i) {
        double value = 0.0;
        for (std::size_t p = 0; p < kPartialCount; ++p) {
            value += kPartials[p] * im[p];
            // Kept aside because the new im still needs the old re.
            const double nextRe = re[p] * turnRe[p] - im[p] * turnIm[p];
            im[p] = re[p] * turnIm[p] + im[p] * turnRe[p];
            re[p] = nextRe;
        }
        value *= decay;
        decay *= decayPerSample;
        const auto sinceStart = static_cast<double>(i);
        const auto beforeEnd = static_cast<double>(count - i);
        if (sinceStart < attackSamples)
            value *= sinceStart / attackSamples;
        // The last sample has beforeEnd 1, so the wave ends just above zero. In a note shorter
        // than 0.09 s the attack and release overlap and both factors apply.
        if (beforeEnd < releaseSamples)
            value *= beforeEnd / releaseSamples;
        wave[i] = value;
    }
    return wave;
}

} // namespace

Pcm renderNotes(std::span<const Note> notes, int sectors)
{
    const std::size_t frames = static_cast<std::size_t>(sectors) * kSampleFramesPerSector;
    std::vector<double> left(frames), right(frames);
    // Music repeats its notes: each pitch and length is worked out once.
    std::map<std::pair<double, double>, std::vector<double>> struck;
    for (const Note& note : notes) {
        // try_emplace leaves an existing wave alone. Level and pan are not in the key, since they
        // are applied below; frequency and length must match exactly.
        auto [entry, added] = struck.try_emplace({ note.frequency, note.lengthSeconds });
        if (added)
            entry->second = strike(note.frequency, note.lengthSeconds);
        const std::vector<double>& wave = entry->second;
        const auto first = static_cast<std::size_t>(note.startSeconds * kSampleRate);
        // The squares of the two gains add up to the level squared, so a note keeps its power
        // wherever it is panned. Pan 0 gives each side about 0.707 of the level, and pan -1 gives
        // all of it to the left.
        const double leftGain = note.level * std::sqrt((1.0 - note.pan) / 2.0);
        const double rightGain = note.level * std::sqrt((1.0 + note.pan) / 2.0);
        // A note running past the end is cut off there, and one starting beyond it adds nothing.
        for (std::size_t i = 0; i < wave.size() && first + i < frames; ++i) {
            left[first + i] += leftGain * wave[i];
            right[first + i] += rightGain * wave[i];
        }
    }
    Pcm pcm(frames * kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        pcm[2 * i] = toSample(left[i]);
        pcm[2 * i + 1] = toSample(right[i]);
    }
    return pcm;
}

} // namespace vantrak
