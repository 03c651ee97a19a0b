#pragma once

#include "game/prelude.h"

namespace game {
class UICanvases;
}

/// What the hangar and its purchases ask of one another.
namespace game::GameUI {

/// Puts an owned pet into the current slot, and offers one that is not owned for sale.
void btnPet(UICanvases& canvas, int petID);
void offerPet(UICanvases& canvas, int petID);

/// Lights up the pets that are owned, and puts their prices on the others.
void updateUnlockPet();
/// The stat boxes and upgrade buttons of the chosen character.
void updateStat();

}  // namespace game::GameUI
