#pragma once

namespace engine {}

namespace game {

// Scripts are written in the engine's words.
using namespace engine;

}  // namespace game
