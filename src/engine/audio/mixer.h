#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <semaphore>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/device.h"
#include "engine/audio/levels.h"

struct _Mix_Music;

namespace engine {

/// What is sounding. Calls only leave orders for the audio thread, which does all the reading and mixing.
/// SDL_mixer streams the tune. Effects are added here, because its channels would hold them at four times the size.
class Mixer {
public:
    /// Plays on the speakers, or throws NoAudioDevice.
    Mixer();
    /// Records to a WAV file, or throws if that cannot be written.
    explicit Mixer(std::string recordingFile);
    ~Mixer();

    void play(int source, const SoundClip& clip, float volume, bool loop);
    void stop(int source);
    void setVolume(int source, float volume);
    void release(const SoundClip* clip);
    /// When recording, returns once another step's worth has been mixed.
    void step();

private:
    struct Voice {
        int source;
        const std::vector<int16_t>* samples;
        float volume;
        bool loop;
        size_t position = 0;
    };

    void connect();
    void order(std::function<void()> action);
    void startEffect(int source, const SoundClip& clip, float volume, bool loop);
    void startTune(int source, const SoundClip& clip, float volume, bool loop);
    void endTune();
    void finishBuffer(std::span<float> buffer);
    void carryOutOrders();
    void addEffects(std::span<float> buffer);

    AudioDevice device;
    std::mutex ordersMutex;
    std::vector<std::function<void()>> orders;

    std::map<const SoundClip*, std::vector<int16_t>> effects;
    std::vector<Voice> voices;
    _Mix_Music* tune = nullptr;
    int tuneSource = 0;
    float tuneVolume = 1;
    Limiter limiter;

    std::string recordingFile;
    Wave recording{.channels = AudioDevice::channels};
    std::atomic<bool> inStep = false;
    std::binary_semaphore stepBegun{0}, stepMixed{0};
};

}  // namespace engine
