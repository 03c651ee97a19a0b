#pragma once

namespace game {

class Enemy;

/// Gives an enemy the kind, hit points, speed and habits that go with its object's name.
void applyCatalogue(Enemy& enemy);

}  // namespace game
