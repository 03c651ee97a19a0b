#pragma once

#include <stdexcept>

namespace engine {

struct NoAudioDevice : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps SDL_mixer open, mixing in floats. A second one shares the output of the first.
class AudioDevice {
public:
    enum class Output {
        speakers,
        none,     ///< For decoding only.
        unpaced,  ///< Asks for one step's worth of sound after another, as fast as it is given.
    };
    static constexpr int channels = 2;

    /// Throws NoAudioDevice.
    explicit AudioDevice(Output output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
};

}  // namespace engine
