/*
 * Plays effects through one source and music through another, each subject to its own switch in
 * the profile. The gated effects pass through playThrough, which drops early repeats and hands the
 * rest to PlayForcedSound, where each clip is looked up once and kept by name. Music bypasses that
 * list and holds its clip on its source.
 */
#include "game/core/sound.h"

#include "engine/base/string_map.h"
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/flow/profile.h"

namespace game::Common {
namespace {

/// The tick from which each gate lets a sound through again.
int blockSoundFrame = 0;
// Separate gates, so that a burst of shots does not silence a death or an explosion.
int blockShotSound = 0;
int blockDieSound = 0;
int blockExplodeSound = 0;

/// None for a name that has no sound, so that it is looked for only once.
StringMap<const SoundClip*> audioList;

const SoundClip* load(std::string_view file) {
    return Audio::current().find(file);
}

void playThrough(int& gate, int blockFrames, std::string_view file) {
    if (file.empty() || !GameUI::hasSound || FrameCount() < gate) return;
    // With 4 block frames, a sound at tick 100 drops those offered at 101 to 103 and lets one
    // through at 104.
    gate = FrameCount() + blockFrames;
    PlayForcedSound(file);
}

}  // namespace

void PlayForcedSound(std::string_view file) {
    if (!GameUI::hasSound) return;
    auto cached = audioList.find(file);
    if (cached == audioList.end()) cached = audioList.emplace(file, load(file)).first;
    audio.playOneShot(cached->second);
}

void PlaySound(std::string_view file, int blockFrames) {
    playThrough(blockSoundFrame, blockFrames, file);
}

void PlayDieSound(std::string_view file) {
    playThrough(blockDieSound, 4, file);
}

void PlayExplodeSound(std::string_view file) {
    playThrough(blockExplodeSound, 2, file);
}

void PlayShotSound(std::string_view file) {
    playThrough(blockShotSound, 2, file);
}

void PlayMusic(std::string_view file) {
    if (!GameUI::hasMusic) return;
    oldMusicURL = file;
    if (music.clip) Audio::current().release(music.clip);
    music.clip = load(file);
    // Both are reset, since a fade may have left the volume low, and an old target would make
    // fadeMusic pull the new tune down again.
    targetMusicVolume = 1;
    music.setVolume(1);
    music.play();
}

void fadeMusic() {
    // One step for each call, so the fade lasts only as long as this keeps being called.
    if (music.volume() > targetMusicVolume) music.setVolume(music.volume() - 0.01f);
    if (music.volume() < targetMusicVolume) music.setVolume(music.volume() + 0.01f);
}

void LoadSound(std::string_view file) {
    if (file.empty() || !GameUI::hasSound) return;
    audio.setVolume(0.7f);
    audio.clip = load(file);
}

void LoadMusic(std::string_view file) {
    if (!file.empty() && GameUI::hasMusic) music.clip = load(file);
}

void removeAllSound() {
    for (const auto& [name, clip] : audioList) Audio::current().release(clip);
}

// The draw is made by the call itself, so the shared index moves on even if a gate then drops the
// sound.
std::string anyExplosion() {
    return "explode" + std::to_string(Rnd(2) + 1);
}

}  // namespace game::Common
