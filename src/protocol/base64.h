#pragma once

#include <string_view>

namespace protocol {

/// Whether this is padded Base64 on one line, the form in which a transferred profile travels.
inline bool isBase64(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/") == text.npos;
}

}  // namespace protocol
