#pragma once

namespace game {

class Player;

/// One tick of the local ship's automatic weapons.
void fireMainGun(Player& ship);
void fireSideWeapon(Player& ship);

/// One tick of the thinner, harmless fire that stands for another player's gun.
void showMainGun(Player& copy);

}  // namespace game
