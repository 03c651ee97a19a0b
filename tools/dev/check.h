#pragma once

#include <string>
#include <vector>

namespace dev {

/// Loads all content and lists what is broken, unresolved or unused. With `maps`, only those maps are looked at.
std::vector<std::string> checkContent(const std::vector<int>& maps);

}  // namespace dev
