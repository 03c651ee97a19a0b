/*
 * Measures peaks and loudness, and limits the mix. Both loudness functions filter a wave into one
 * power value per frame and turn a mean of those into LUFS; they differ in whether the mean covers
 * the whole wave or the loudest window. The limiter works on raw samples instead, and carries its
 * gain from one buffer to the next.
 */
#include "engine/audio/levels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// A second-order filter in transposed form. z1 and z2 carry its past from sample to sample, so
// each signal needs its own, fed in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

/// The power of each frame as the ear weighs it: the standard's two filters, at our sample rate.
std::vector<float> weightedPower(const Wave& wave) {
    std::vector<float> power(wave.samples.size() / wave.channels);
    for (int channel = 0; channel < wave.channels; ++channel) {
        Biquad presence{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
        Biquad lowCut{1, -2, 1, -1.98916967, 0.98919904};
        for (size_t frame = 0; frame < power.size(); ++frame) {
            const double weighted = lowCut(presence(wave.samples[frame * wave.channels + channel]));
            // Two channels add up with a factor of 1. A single one counts double, as if both
            // speakers played it.
            power[frame] += static_cast<float>(weighted * weighted * 2 / wave.channels);
        }
    }
    return power;
}

double toLufs(double energy, size_t frames) {
    // The floors keep an empty wave from dividing by zero and silence from taking the logarithm of
    // zero. Silence comes out at about -120.7.
    return -0.691 + 10 * std::log10(std::max(energy / std::max<size_t>(frames, 1), 1e-12));
}

}  // namespace

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double loudnessOf(const Wave& wave) {
    const std::vector<float> power = weightedPower(wave);
    return toLufs(std::accumulate(power.begin(), power.end(), 0.0), power.size());
}

double peakLoudnessOf(const Wave& wave) {
    constexpr size_t window = sampleRate / 5;
    const std::vector<float> power = weightedPower(wave);
    double energy = 0, most = 0;
    for (size_t frame = 0; frame < power.size(); ++frame) {
        // A running sum over the last 8820 frames: each new frame enters as the one that falls out
        // of the window leaves. A shorter sound is still divided by the full window, so one of
        // half that length reads about 3 dB lower than its own mean.
        energy += power[frame] - (frame >= window ? power[frame - window] : 0);
        most = std::max(most, energy);
    }
    return toLufs(most, window);
}

void Limiter::apply(std::span<float> samples, int channels) {
    constexpr float recovery = 1 / (0.12f * sampleRate);
    for (size_t at = 0; at + channels <= samples.size(); at += channels) {
        const std::span<float> frame = samples.subspan(at, channels);
        // The gain closes 1/5292 of its distance to 1 per frame, but is held to what this frame
        // allows: a peak of 1.78 allows 0.5, and one under the ceiling allows 1. One gain for the
        // whole frame keeps the balance between channels.
        gain = std::min(gain + (1 - gain) * recovery, ceiling / std::max(peakOf(frame), ceiling));
        for (float& sample : frame) sample *= gain;
    }
}

}  // namespace engine
