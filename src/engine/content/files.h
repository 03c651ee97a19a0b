#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Every file with that ending in and below a folder, sorted; none if the folder does not exist. Throws ContentError
/// naming a folder below it that cannot be read.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder, std::string_view extension);

/// The whole of a content file. Throws ContentError naming it when it cannot be read.
std::string readContentFile(const std::filesystem::path& file);

}  // namespace engine
