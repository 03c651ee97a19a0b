/*
 * Mixes effects and a tune on SDL's audio thread. Public calls queue closures under a mutex, and
 * finishBuffer, called once SDL_mixer has put the tune in a buffer, carries them out in order
 * before it adds the effects and limits the sum. Voices, effects and the tune therefore need no
 * lock of their own. When recording, two semaphores make the audio thread wait for step() and
 * step() wait for the buffer.
 */
#include "engine/audio/mixer.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <utility>

#include "engine/audio/sound_files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

/// Beyond this many of one effect, another is only louder and muddier: the oldest makes way.
constexpr int mostOfOneEffect = 4;

}  // namespace

Mixer::Mixer() : device(AudioDevice::Output::speakers) {
    connect();
}

Mixer::Mixer(std::string file) : device(AudioDevice::Output::unpaced), recordingFile(std::move(file)), inStep(true) {
    // Writes an empty recording first, so that an unwritable file throws here and not after the
    // game has been played.
    writeWav(recordingFile, recording);
    connect();
}

Mixer::~Mixer() {
    // The audio thread may be waiting in finishBuffer for a step. It has to be let go before the
    // callback is removed, since SDL_mixer takes the audio lock for that and would wait for the
    // callback to return. Clearing inStep first makes the freed buffer stay out of the recording.
    const bool recorded = inStep.exchange(false);
    stepBegun.release();
    Mix_SetPostMix(nullptr, nullptr);
    endTune();
    try {
        if (recorded) writeWav(recordingFile, recording);
    } catch (const std::runtime_error& error) {
        warn("{}", error.what());
    }
}

void Mixer::play(int source, const SoundClip& clip, float volume, bool loop) {
    // The clip is captured by reference, so it must outlive the order. Audio declares its mixer
    // after its clips, which destroys the mixer first.
    order([=, this, &clip] {
        clip.isTune ? startTune(source, clip, volume, loop) : startEffect(source, clip, volume, loop);
    });
}

void Mixer::stop(int source) {
    order([=, this] {
        std::erase_if(voices, [source](const Voice& voice) { return voice.source == source; });
        if (tuneSource == source) endTune();
    });
}

void Mixer::setVolume(int source, float volume) {
    order([=, this] {
        for (Voice& voice : voices) {
            if (voice.source == source) voice.volume = volume;
        }
        if (tuneSource == source) tuneVolume = volume;
    });
}

void Mixer::release(const SoundClip* clip) {
    order([this, clip] {
        const auto held = effects.find(clip);
        if (held == effects.end()) return;
        const auto playsIt = [&](const Voice& voice) { return voice.samples == &held->second; };
        // Voices point into this entry, so samples that are still sounding must stay.
        if (std::ranges::none_of(voices, playsIt)) effects.erase(held);
    });
}

void Mixer::step() {
    if (!inStep) return;
    stepBegun.release();
    stepMixed.acquire();
}

void Mixer::connect() {
    const auto callback = [](void* mixer, Uint8* bytes, int size) {
        static_cast<Mixer*>(mixer)->finishBuffer({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    Mix_SetPostMix(callback, this);
}

void Mixer::order(std::function<void()> action) {
    const std::lock_guard lock(ordersMutex);
    orders.push_back(std::move(action));
}

void Mixer::startEffect(int source, const SoundClip& clip, float volume, bool loop) {
    // The file is read at the first play. One that gives no samples keeps its empty entry, so
    // later plays do not try the disk again.
    const auto [entry, isNew] = effects.try_emplace(&clip);
    std::vector<int16_t>& samples = entry->second;
    if (isNew) samples = readEffect(clip.file);
    if (samples.empty()) return;
    if (std::ranges::count(voices, &samples, &Voice::samples) >= mostOfOneEffect) {
        // Voices are kept in the order they started, so the first match is the oldest.
        voices.erase(std::ranges::find(voices, &samples, &Voice::samples));
    }
    voices.push_back({source, &samples, volume, loop});
}

void Mixer::startTune(int source, const SoundClip& clip, float volume, bool loop) {
    endTune();
    tune = Mix_LoadMUS_RW(SDL_RWFromFile(clip.file.c_str(), "rb"), true);
    tuneSource = source;
    tuneVolume = volume;
    if (!tune || Mix_PlayMusic(tune, loop ? -1 : 1) != 0) warn("Cannot play {}: {}", clip.name, Mix_GetError());
}

void Mixer::endTune() {
    // Clears the pointer as it frees, so ending a tune twice is harmless: SDL_mixer ignores null.
    Mix_FreeMusic(std::exchange(tune, nullptr));
}

void Mixer::finishBuffer(std::span<float> buffer) {
    if (inStep) stepBegun.acquire();
    // The buffer already holds the tune as it was before these orders, so it takes the volume from before them too.
    for (float& sample : buffer) sample *= tuneVolume;
    carryOutOrders();
    addEffects(buffer);
    limiter.apply(buffer, AudioDevice::channels);
    // Asked anew, because the destructor may have cleared it while this call waited above.
    if (!inStep) return;
    recording.samples.insert(recording.samples.end(), buffer.begin(), buffer.end());
    stepMixed.release();
}

void Mixer::carryOutOrders() {
    std::vector<std::function<void()>> taken;
    {
        // The lock covers just the swap. Orders may read files, and callers must not wait for
        // that.
        const std::lock_guard lock(ordersMutex);
        taken.swap(orders);
    }
    for (const auto& action : taken) action();
}

void Mixer::addEffects(std::span<float> buffer) {
    for (Voice& voice : voices) {
        const std::vector<int16_t>& samples = *voice.samples;
        // Effects have one channel: each sample goes to both speakers, so the position moves by
        // one while the buffer moves by two.
        for (size_t at = 0; at < buffer.size() && voice.position < samples.size(); at += AudioDevice::channels) {
            const float sample = samples[voice.position++] * voice.volume / INT16_MAX;
            buffer[at] += sample;
            buffer[at + 1] += sample;
            // Wrapping at once lets a loop run on within the same buffer, and keeps looping voices
            // from being erased as finished below.
            if (voice.loop && voice.position == samples.size()) voice.position = 0;
        }
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.position == voice.samples->size(); });
}

}  // namespace engine
