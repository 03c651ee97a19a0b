#pragma once

#include <span>
#include <vector>

namespace engine {

/// Of every built sound and of the mix.
constexpr int sampleRate = 44100;

/// Samples in -1..1, with the channels interleaved.
struct Wave {
    int channels = 1;
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

float peakOf(std::span<const float> samples);

/// Loudness of the whole in LUFS (ITU-R BS.1770, ungated). One channel counts as played on two speakers.
double loudnessOf(const Wave& wave);

/// The same for the loudest fifth of a second, which is how loud a short effect seems.
double peakLoudnessOf(const Wave& wave);

/// Turns a signal down at once where it would pass the ceiling, and lets it back up gently.
class Limiter {
public:
    static constexpr float ceiling = 0.89f;

    void apply(std::span<float> samples, int channels);

private:
    float gain = 1;
};

}  // namespace engine
