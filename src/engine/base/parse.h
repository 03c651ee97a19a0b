#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// None unless the whole text is a decimal number that an int can hold.
inline std::optional<int> parseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace engine
