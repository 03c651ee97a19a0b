#pragma once

#include <string>
#include <string_view>

namespace server {

/// Unguessable capitals and digits, without those that are easily mistaken for one another. About 5 bits each.
std::string randomCode(std::size_t length);

/// SHA-256, in hex.
std::string hashOf(std::string_view text);

/// Takes as long wherever the two differ.
bool isSameSecret(std::string_view one, std::string_view other);

}  // namespace server
