/*
 * Fires the side weapon that belongs to the ship's character. fireSideWeapon() picks the pattern,
 * and each pattern decides from stateFrame, taken modulo its cycle, whether a shot is due. Shots
 * come from MapManager::spawnWeapon(), mostly through launch(), and weaponLV sets their number or
 * size. A character without a case fires nothing.
 */
#include "game/core/random.h"
#include "game/stage/characters.h"
#include "game/stage/guns.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

// The shot starts one scroll step ahead of ship.pos, and size multiplies the scale it already has.
Object* launch(Player& ship, int kind, float size = 1, Vec3 offset = {}) {
    GameObj* weapon = MapManager::spawnWeapon(&ship, ship.pos + MapManager::scrollVel + offset, kind);
    if (!weapon) return nullptr;
    weapon->object().setLocalScale(weapon->object().localScale() * size);
    return &weapon->object();
}

/// One of a salvo: its tick in the cycle, and its size at weapon levels 1 to 5, where 0 means not yet.
struct Round {
    int tick;
    float size[5];
};

// In a cycle of 50 ticks, level 1 fires once at full size, level 3 twice at 1.2, and level 4 three
// times at 0.9.
constexpr Round bombSalvo[] = {
    {1, {1, 0.9f, 1.2f, 0.9f, 1.2f}},
    {10, {0, 0.9f, 1.2f, 0.9f, 1.2f}},
    {20, {0, 0, 0, 0.9f, 1.2f}},
};

constexpr Round seekerSalvo[] = {
    {1, {1, 1, 0.9f, 1, 1.2f}},
    {20, {0, 0, 0.9f, 0.9f, 1.2f}},
};

void fireSalvo(Player& ship, int kind, int cycle, std::span<const Round> salvo) {
    for (const Round& round : salvo) {
        // The level is held within 1 to 5 before it becomes an index: level 0 reads the first
        // size, level 9 the fifth.
        const float size = round.size[std::max(1, std::min(ship.weaponLV, 5)) - 1];
        if (ship.stateFrame % cycle == round.tick && size > 0) launch(ship, kind, size);
    }
}

void dropCrawlers(Player& ship) {
    // The window of weaponLV * 3 + 3 ticks holds weaponLV + 1 multiples of 3. Level 2 thus drops
    // three pairs in every 70 ticks.
    if (ship.stateFrame % 3 != 0 || ship.stateFrame % 70 >= ship.weaponLV * 3 + 3) return;
    for (const int slot : {0, 1}) {
        Object* crawler = launch(ship, Weapon::weaponCrawler, 1, slot == 0 ? axis::up : axis::down);
        if (!crawler) continue;
        if (auto* weapon = crawler->get<Weapon>()) weapon->petSlotID = slot;
        // Level 2 keeps the size; level 5 adds 0.3.
        crawler->setLocalScale(crawler->localScale() + static_cast<float>(ship.weaponLV - 2) * 0.1f);
    }
}

void fireRearBurst(Player& ship) {
    // Even ticks from 0 to 24 fire, which makes 13 pairs in every 60 ticks.
    if (ship.stateFrame % 2 != 0 || ship.stateFrame % 60 > 24) return;
    const int firstRow = Common::Rnd(3);
    const float size = static_cast<float>(ship.weaponLV) * 0.08f + 0.8f;
    // Two different rows out of three are used, so one row at random stays open. Rows 0, 1 and 2
    // lie at heights -1, 0 and 1.
    for (const int row : {firstRow, (firstRow + 1) % 3}) {
        Object* shot = launch(ship, Weapon::weaponRear, size, -ship.object().forward());
        if (!shot) continue;
        shot->setEulerAngles(ship.object().eulerAngles() + Vec3(0, 180, 0));
        shot->moveBy({0, row - 1, 0});
    }
}

void workRearTurret(Player& ship) {
    const Vec3 forward = ship.object().forward();
    // Searching from a point 10 units behind the ship favours enemies at its back.
    ship.targetObj = MapManager::getClosestEnemy(&ship, ship.pos - forward * 10.0f);
    Object* turret = ship.link(0);
    if (!ship.targetObj || !turret) return;

    const Vec3 target = ship.targetObj->object().position();
    // The aim is kept at least 8 units behind the ship, so the turret never swings forward: with
    // the ship at x 100 flying right and a target at 110, it aims at 92.
    const float behind = forward.x > 0 ? std::min(target.x, ship.pos.x - 8) : std::max(target.x, ship.pos.x + 8);
    turret->lookAt({behind, target.y, turret->position().z});

    // Shots leave at ticks 1, 6, 11, 16, 21 and 26 of every 60.
    if (ship.stateFrame % 5 != 1 || ship.stateFrame % 60 > 29) return;
    if (GameObj* shot = MapManager::spawnWeapon(&ship, turret->position(), Weapon::jonathanTurretShot)) {
        shot->object().setEulerAngles(turret->eulerAngles());
        shot->object().setLocalScale(Vec3(static_cast<float>(ship.weaponLV) * 0.1f + 1));
    }
}

}  // namespace

void fireSideWeapon(Player& ship) {
    switch (ship.charID) {
        case character::otis:
        case character::yoloCreed: return fireSalvo(ship, Weapon::weaponBomb, 50, bombSalvo);
        case character::ben:
            if (ship.stateFrame % 300 == 1) launch(ship, Weapon::weaponPlasma);
            return;
        case character::angelica: return fireSalvo(ship, Weapon::weaponSurfer, 50, bombSalvo);
        case character::bigTed: return dropCrawlers(ship);
        case character::paul: return fireRearBurst(ship);
        case character::jonathan: return workRearTurret(ship);
        case character::messenger: return fireSalvo(ship, Weapon::messengerHoming, 80, seekerSalvo);
    }
}

}  // namespace game
