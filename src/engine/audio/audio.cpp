/*
 * Indexes a folder's sounds by name and passes what sources ask for on to a mixer, which is absent
 * in silent mode or when no device opens. A source keeps no link to the Audio: it looks up the
 * current one at each call and is known to the mixer by its id alone.
 */
#include "engine/audio/audio.h"

#include <fnmatch.h>
#include <algorithm>
#include <fstream>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_files.h"
#include "engine/base/log.h"
#include "engine/base/missing.h"

namespace engine {

Audio::Audio(const std::string& folder, AudioMode mode, const std::string& recording) {
    for (const SoundClip& clip : listSounds(folder)) clips.emplace(clip.name, clip);
    std::ifstream aliasList(folder + "/aliases.txt");
    for (std::string pattern, name; aliasList >> pattern >> name;) {
        // An alias for a sound that is not in the folder is dropped. The pointers stay good
        // because a std::map does not move its entries.
        if (clips.contains(name)) aliases.emplace_back(pattern, &clips.at(name));
    }

    if (mode == AudioMode::recording) mixer = std::make_unique<Mixer>(recording);
    // A recording that cannot be written throws out of the constructor, whereas a missing device
    // below costs the game only its sound.
    if (mode != AudioMode::device) return;
    try {
        mixer = std::make_unique<Mixer>();
    } catch (const NoAudioDevice& error) {
        warn("Playing without sound: {}", error.what());
    }
}

Audio::~Audio() = default;

const SoundClip* Audio::find(std::string_view name) const {
    const SoundClip* clip = lookUp(name);
    if (!clip) reportMissing("sound", name);
    return clip;
}

const SoundClip* Audio::lookUp(std::string_view name) const {
    // An exact name wins over any pattern, and among patterns the first in the list that matches.
    if (const auto found = clips.find(name); found != clips.end()) return &found->second;
    const std::string text(name);
    for (const auto& [pattern, clip] : aliases) {
        if (fnmatch(pattern.c_str(), text.c_str(), 0) == 0) return clip;
    }
    return nullptr;
}

void Audio::release(const SoundClip* clip) {
    if (mixer) mixer->release(clip);
}

void Audio::step() {
    if (mixer) mixer->step();
}

AudioSource::AudioSource() {
    // Ids start at 1, so the mixer's initial tune source of 0 matches no source.
    static int lastId = 0;
    id = ++lastId;
}

void AudioSource::playOneShot(const SoundClip* oneShot) {
    start(oneShot, false);
}

void AudioSource::play() {
    stop();
    start(clip, loop);
}

void AudioSource::stop() {
    if (mixer()) mixer()->stop(id);
}

void AudioSource::setVolume(float volume) {
    level = std::clamp(volume, 0.0f, 1.0f);
    if (mixer()) mixer()->setVolume(id, level);
}

Mixer* AudioSource::mixer() {
    return Audio::exists() ? Audio::current().mixer.get() : nullptr;
}

void AudioSource::start(const SoundClip* started, bool looping) {
    if (!started || !Audio::exists()) return;
    // Comes before the check for a mixer, so that listeners are told in silent mode too.
    if (Audio::current().onPlay) Audio::current().onPlay(*started);
    if (mixer()) mixer()->play(id, *started, level, looping);
}

}  // namespace engine
