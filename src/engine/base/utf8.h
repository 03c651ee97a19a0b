#pragma once

#include <string_view>

namespace engine {

constexpr bool beginsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

/// A UTF-8 text up to so many characters. Even of a malformed one that is four bytes each at most.
constexpr std::string_view firstCharacters(std::string_view text, std::size_t count) {
    text = text.substr(0, count * 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (beginsCharacter(text[i]) && count-- == 0) return text.substr(0, i);
    }
    return text;
}

}  // namespace engine
