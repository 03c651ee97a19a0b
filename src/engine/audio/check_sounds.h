#pragma once

#include <string>
#include <vector>

namespace engine {

/// Measures the built sounds in a folder and gives a line for each fault: a sound that cannot be played, is silent or
/// clips; a tune that is under a minute, has a gap or a click at its loop, or is over 3 dB from another in loudness.
std::vector<std::string> checkSounds(const std::string& folder);

}  // namespace engine
