#pragma once

#include <string>
#include <vector>

namespace app {
class Game;
}

namespace dev {

/// Builds a map in the game, and says what in it would break play.
std::vector<std::string> checkMap(app::Game& game, int map);

}  // namespace dev
