#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "game/prelude.h"

namespace game::Common {

/// The effects and the music.
inline AudioSource audio;
inline AudioSource music;
/// What the music fades toward, by 0.01 a tick.
inline float targetMusicVolume = 0;
/// The last tune started.
inline std::string oldMusicURL;

/// Plays at once.
void PlayForcedSound(std::string_view file);

/// Each of these has a gate that drops what is offered too soon after its last sound, so that a burst is heard once.
void PlaySound(std::string_view file, int blockFrames = 4);
void PlayDieSound(std::string_view file);
void PlayExplodeSound(std::string_view file);
void PlayShotSound(std::string_view file);

void PlayMusic(std::string_view file);
void fadeMusic();

/// Put a clip on a source without playing it.
void LoadSound(std::string_view file);
void LoadMusic(std::string_view file);
/// Frees the samples of every sound played so far.
void removeAllSound();

/// "explode1" or "explode2", by a shared draw.
std::string anyExplosion();

}  // namespace game::Common
