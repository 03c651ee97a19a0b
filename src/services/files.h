#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace services {

/// The whole file, or none when it cannot be read or is longer than mostBytes.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t mostBytes);

/// Makes a folder and those above it. A new one is open to the user alone.
std::error_code makePrivateFolder(const std::filesystem::path& folder);

/// Replaces a file with one that the user alone can read. A crash or a power cut leaves the old one or the new one.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace services
