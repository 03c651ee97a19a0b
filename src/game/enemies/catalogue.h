#pragma once

#include <string_view>
#include <vector>

namespace game {

class Enemy;

/// Gives an enemy the kind, hit points, speed and habits that go with its object's name.
void applyCatalogue(Enemy& enemy);

/// Every name of the catalogue. One that ends in * stands for all that begin with the rest.
std::vector<std::string_view> catalogueNames();

}  // namespace game
