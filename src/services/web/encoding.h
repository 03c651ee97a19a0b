#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// Form escaping: a space becomes "+", and everything but letters, digits, "-" and "." becomes "%" and two hex digits.
/// That includes "_" and ",", so either can separate escaped texts.
std::string escapeUrl(std::string_view text);
/// A "%" without its two digits stands for itself.
std::string unescapeUrl(std::string_view text);

std::string encodeBase64(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

}  // namespace services
