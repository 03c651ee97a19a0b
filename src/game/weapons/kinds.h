#pragma once

#include <functional>
#include <unordered_map>

#include "game/weapons/weapon.h"

namespace game {

/// What each kind of weapon does in a tick. Every family enters its own kinds.
using WeaponKinds = std::unordered_map<int, std::function<void(Weapon&)>>;

/// Enters kinds that share a script and differ by their rows, which must outlive the table.
template <class Row, size_t count>
void addRows(WeaponKinds& kinds, const Row (&rows)[count], void (*script)(Weapon&, const Row&)) {
    for (const Row& row : rows) kinds[row.kind] = [&row, script](Weapon& weapon) { script(weapon, row); };
}

void addPlayerShots(WeaponKinds& kinds);
void addEnemyShots(WeaponKinds& kinds);
void addGroundWeapons(WeaponKinds& kinds);
void addMissiles(WeaponKinds& kinds);
void addShields(WeaponKinds& kinds);
void addEmitters(WeaponKinds& kinds);
void addNapalm(WeaponKinds& kinds);
void addSupers(WeaponKinds& kinds);
void addPets(WeaponKinds& kinds);
void addBossShots(WeaponKinds& kinds);

/// Gives a main gun's shot its damage and a little scatter. Other kinds are left alone.
void setUpMainShot(Weapon& shot);

}  // namespace game
