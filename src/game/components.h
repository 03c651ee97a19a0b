#pragma once

#include "game/prelude.h"

namespace engine {
class Library;
}

namespace game {

/// Lets templates carry the game's components.
void addComponents(Library& library);

}  // namespace game
