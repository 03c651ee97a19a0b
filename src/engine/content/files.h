#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

/// Every file with that ending in and below a folder, sorted; none if the folder does not exist.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder, std::string_view extension);

}  // namespace engine
