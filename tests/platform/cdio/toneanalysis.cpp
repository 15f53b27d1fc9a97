/*
 * Turns PCM samples into a short list of tones that a test can compare. toneRuns cuts the samples
 * into windows, toneOf rules out silence and then picks the candidate for which powerAt gives the
 * highest power, and equal neighbours are merged. Only the left channel is examined. A loud window
 * is named after one of the candidates whatever it holds, so they should cover every tone a test
 * expects.
 */
#include "toneanalysis.h"

#include <cmath>
#include <numbers>

namespace vantrak::test {

namespace {

// Below this RMS (of full scale 32767) a window counts as silence.
constexpr double kSilenceRms = 300.0;

// Goertzel power of one frequency over the left channel of a window.
double powerAt(std::span<const std::int16_t> window, double frequency)
{
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / kSampleRate);
    double previous = 0.0, beforePrevious = 0.0;
    for (std::size_t i = 0; i < window.size(); i += kChannels) {
        const double current = window[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious
        - coefficient * previous * beforePrevious;
}

double toneOf(std::span<const std::int16_t> window, std::span<const double> candidates)
{
    double energy = 0.0;
    for (std::size_t i = 0; i < window.size(); i += kChannels)
        energy += static_cast<double>(window[i]) * window[i];
    // Divides by the sample frames, not the samples, because only the left channel was summed.
    if (std::sqrt(energy / (window.size() / kChannels)) < kSilenceRms)
        return 0.0;
    // Needs at least one candidate once a window is not silent.
    double best = candidates.front();
    double bestPower = -1.0;
    for (double candidate : candidates) {
        const double power = powerAt(window, candidate);
        if (power > bestPower) {
            best = candidate;
            bestPower = power;
        }
    }
    return best;
}

} // namespace

std::vector<ToneRun> toneRuns(std::span<const std::int16_t> pcm, std::span<const double> candidates)
{
    constexpr std::size_t kWindow = kSampleFramesPerSector * kChannels;
    std::vector<ToneRun> runs;
    // A remainder shorter than a window is dropped: two and a half windows of samples count as
    // two.
    for (std::size_t start = 0; start + kWindow <= pcm.size(); start += kWindow) {
        const double tone = toneOf(pcm.subspan(start, kWindow), candidates);
        // Comparing doubles exactly works because a tone is a copied candidate or 0.0, never a
        // computed value.
        if (!runs.empty() && runs.back().frequency == tone)
            ++runs.back().windows;
        else
            runs.push_back({ tone, 1 });
    }
    return runs;
}

Pcm samplesOf(std::span<const char> bytes)
{
    Pcm pcm(bytes.size() / 2);
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        // The unsigned bytes keep a low byte of 0x80 or more from spreading its sign into the high
        // one: FF FF gives 0xFFFF, which becomes -1.
        pcm[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
    }
    return pcm;
}

std::string describe(const std::vector<ToneRun>& runs)
{
    std::string text;
    for (const ToneRun& run : runs) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(static_cast<int>(run.frequency)) + " Hz x "
            + std::to_string(run.windows);
    }
    return text;
}

} // namespace vantrak::test
