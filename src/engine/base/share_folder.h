#pragma once

#include <filesystem>

namespace engine {

/// Where the game's files are: share/scrapwing beside the program's folder, in a build tree as once installed.
/// It holds content/ and what the build makes: sounds/, fonts/ and flags/.
std::filesystem::path shareFolder();

}  // namespace engine
