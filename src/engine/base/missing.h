#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Notes that something asked for by name does not exist. The game goes on without it; the tools show the list.
void reportMissing(std::string_view kind, std::string_view name);

/// Everything reported since the last call, each once, sorted, as "kind name".
std::vector<std::string> takeMissing();

}  // namespace engine
