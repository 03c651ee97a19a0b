/*
 * Runs fire bombs from the drop to the last flame, with one function per weapon kind, entered in
 * the table by addNapalm. A bomb ends in land, which puts a fire in its place; the fire lays
 * flames to either side, and fire and flames alike end in burnOut. A fire passes to that last
 * stage by rewriting its own weaponType, so the lookup in Weapon::doWeapon picks the other
 * function from the next tick on.
 */
#include "game/core/sound.h"
#include "game/enemies/kinds.h"
#include "game/weapons/kinds.h"
#include "game/weapons/moves.h"

namespace game {
namespace {

float flameSize(const Weapon& napalm) {
    return 0.85f + 0.15f * levelOf(napalm);
}

/// Removes a bomb that has left the screen or landed, and gives the fire that it has started, if any.
GameObj* land(Weapon& bomb, int fireKind) {
    if (removeOffScreen(bomb, 0, 5) || !bomb.wasTouched()) return nullptr;
    // The fire gets the bomb's parent as its own, since the bomb itself is removed right after.
    // Without objDie the bomb goes with no fire, and the callers get null.
    GameObj* fire = bomb.objDie ? MapManager::spawnWeapon(bomb.objParent, bomb.object().position(), fireKind) : nullptr;
    MapManager::removeObject(&bomb);
    return fire;
}

void dropPlayerBomb(Weapon& bomb) {
    if (bomb.stateFrame == 1) {
        Common::PlayForcedSound("bombdrop");
        lob(bomb, {.forward = 0.3f, .up = -0.15f, .gravity = -0.03f});
        bomb.damage = 2 * bomb.baseDamage + 0.4f * levelOf(bomb);
        scaleBy(bomb.object(), 0.9f + 0.08f * levelOf(bomb));
    }
    tipNose(bomb);
    if (const GameObj* fire = land(bomb, Weapon::weaponNapalmExplode)) scaleBy(fire->object(), flameSize(bomb));
}

void dropEnemyBomb(Weapon& bomb) {
    if (!isAlive(bomb.objParent)) return MapManager::removeObject(&bomb);
    if (bomb.stateFrame == 1) {
        constexpr Lob thrown{.forward = 0.45f, .up = -0.1f, .gravity = -0.02f};
        constexpr Lob droppedBehind{.forward = -0.3f, .up = -0.02f, .gravity = -0.01f};
        Common::PlayForcedSound("bombdrop");
        // The bomb carries no damage while it falls; baseDamage is left alone and goes to the fire
        // on landing.
        bomb.damage = 0;
        lob(bomb, bomb.objParent->defaultState == EnemyKinds::BOSSBLACKBIRD ? droppedBehind : thrown);
        face(bomb.object(), bomb.object().forward());
    }
    if (GameObj* fire = land(bomb, Weapon::weaponNapalmEnemyExplode)) fire->damage = bomb.baseDamage;
}

/// Every ten ticks a pair of flames, a step farther out to either side. They are fires that do not spread.
void spread(Weapon& fire, bool isPlayers) {
    // Ticks 10 and 11 lay flames at +1 and -1 spacings, 20 and 21 at +2 and -2, 30 and 31 at +3
    // and -3.
    const int pair = fire.stateFrame / 10, side = fire.stateFrame % 10;
    if (pair == 0 || side > 1) return;
    const float spacing = isPlayers ? 3 * fire.object().localScale().y : 4;
    const Vec3 spot = ahead(fire, spacing * static_cast<float>(side == 0 ? pair : -pair));
    GameObj* flame = MapManager::spawnWeapon(fire.objParent, spot, fire.weaponType);
    if (!flame) return;
    // It was spawned as the fire's own kind and would spread in turn if it kept that.
    flame->weaponType = Weapon::weaponNapalmClone;
    flame->damage = flame->baseDamage = fire.baseDamage;
    if (!isPlayers) return;
    scaleBy(flame->object(), flameSize(fire));
    flame->isSpecialWeapon = true;
}

void blaze(Weapon& fire) {
    if (!isAlive(fire.objParent)) return MapManager::removeObject(&fire);
    const bool isPlayers = fire.weaponType == Weapon::weaponNapalmExplode;
    if (fire.stateFrame == 1) Common::PlayForcedSound("firebomb");
    if (isPlayers) fire.setDamage(10);
    spread(fire, isPlayers);
    // Comes after spread, so that tick 31 still lays the sixth flame. stateFrame runs on, and
    // burnOut removes the fire at 40.
    if (fire.stateFrame > 30) fire.weaponType = Weapon::weaponNapalmClone;
}

void burnOut(Weapon& flame) {
    if (flame.stateFrame >= 40) MapManager::removeObject(&flame);
}

}  // namespace

void addNapalm(WeaponKinds& kinds) {
    kinds[Weapon::weaponNapalm] = dropPlayerBomb;
    kinds[Weapon::weaponNapalmEnemy] = dropEnemyBomb;
    kinds[Weapon::weaponNapalmExplode] = kinds[Weapon::weaponNapalmEnemyExplode] = blaze;
    kinds[Weapon::weaponNapalmClone] = kinds[Weapon::weaponNapalmEnemyClone] = burnOut;
}

}  // namespace game
