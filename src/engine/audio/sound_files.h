#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/levels.h"

namespace engine {

/// The built sounds in a folder, in order of name. A folder that is not there has none.
std::vector<SoundClip> listSounds(const std::string& folder);

/// The samples of a 16-bit mono WAV file at our rate; none if the file is anything else.
std::vector<int16_t> readEffect(const std::string& file);

/// A whole effect, tune or recording as the player hears it, in stereo. Has no samples if it cannot be read.
Wave decodeSound(const std::string& file);

/// Writes a 16-bit WAV file, or throws.
void writeWav(const std::string& file, const Wave& wave);

}  // namespace engine
