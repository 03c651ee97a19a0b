/*
 * Runs weapons that ride on a ship and fire streams of shots, the flames that one of them throws,
 * and a turret. An emitter calls ride first, which places it and refreshes its damage and team,
 * then fires on a beat of stateFrame and ends by age through expire. When ride fails the script
 * stops there, so neither firing nor expiry happens in that tick.
 */
#include "game/flow/run.h"
#include "game/stage/registry.h"
#include "game/weapons/kinds.h"
#include "game/weapons/moves.h"

namespace game {
namespace {

/// Puts the emitter on its ship. False while that is dead or gone: the emitter waits, though its time runs on.
bool ride(Weapon& emitter, float forward, float up, float damage) {
    const GameObj* owner = emitter.targetObj = emitter.objParent;
    if (!isAlive(owner)) return false;
    emitter.setDamage(damage);
    emitter.teamID = team::players;
    emitter.object().setPosition(ahead(*owner, forward) + axis::up * up);
    return true;
}

void aimWithOwner(Weapon& emitter) {
    emitter.object().lookAt(ahead(*emitter.objParent, 25));
}

/// It takes a breath once a second.
bool isFiring(const Weapon& emitter, int period) {
    // With a period of 4 it fires on ticks 1, 5 and so on to 49, then rests until 61. A period
    // that divides 60 keeps the same beat in each second.
    return emitter.stateFrame % period == 1 && emitter.stateFrame % 60 < 50;
}

void expire(Weapon& emitter, int life, int lifePerLevel) {
    // A plasma emitter at level 3 lasts until tick 100 + 10 * 3 = 130.
    if (emitter.stateFrame >= life + lifePerLevel * emitter.weaponLV) MapManager::removeObject(&emitter);
}

void emitPlasma(Weapon& emitter) {
    if (!ride(emitter, 1, 2, 1)) return;
    aimWithOwner(emitter);
    if (isFiring(emitter, 4)) {
        const GameObj* shot = MapManager::spawnWeapon(&emitter, ahead(emitter, 2), Weapon::weaponPlasmaShot);
        if (shot) scaleBy(shot->object(), 0.8f + 0.08f * levelOf(emitter));
    }
    expire(emitter, 100, 10);
}

void emitDiagonally(Weapon& emitter) {
    if (!ride(emitter, 1, 2, 1.2f + 0.1f * levelOf(emitter))) return;
    emitter.isSpecialWeapon = true;
    if (emitter.stateFrame % 3 == 1) {
        const Object& self = emitter.object();
        if (const GameObj* shot = MapManager::spawnWeapon(&emitter, self.position(), Weapon::weaponDiagonalShot)) {
            // Adding a full unit of up to a level forward axis tilts the shot to 45 degrees.
            face(shot->object(), self.forward() + axis::up);
            scaleBy(shot->object(), 0.9f + 0.1f * levelOf(emitter));
        }
    }
    expire(emitter, 360, 30);
}

void emitFlames(Weapon& emitter) {
    if (!ride(emitter, 2, -0.3f, 1)) return;
    aimWithOwner(emitter);
    if (isFiring(emitter, 2)) {
        const GameObj* flame = MapManager::spawnWeapon(&emitter, ahead(emitter, 2), Weapon::messengerFlame);
        if (flame) flame->object().setLocalScale(Vec3(1 + 0.08f * levelOf(emitter)));
    }
    expire(emitter, 360, 30);
}

// Runs on the flame's own first tick, so its random scale multiplies the one that emitFlames has
// set.
void kindle(Weapon& flame) {
    Object& self = flame.object();
    flame.vel = self.forward() * 1.1f + axis::down * (0.2f * (1 + 0.1f * levelOf(flame))) + MapManager::scrollVel;
    flame.vel.x += Common::Rnd(0.2f) - 0.1f;
    flame.vel.y += Common::Rnd(0.2f) - 0.1f;
    self.moveBy(Vec3{Common::Rnd(2.0f), Common::Rnd(2.0f), Common::Rnd(2.0f)} - 1.0f);
    scaleBy(self, 0.8f + Common::Rnd(0.4f));
    flame.isSpecialWeapon = true;
    flame.setDamage(0.6f + 0.06f * levelOf(flame));
}

void billow(Weapon& flame) {
    if (flame.stateFrame == 1) kindle(flame);
    // The growth compounds: a flame that meets nothing is about two and a half times as large at
    // tick 31, when endOnContact bursts it.
    scaleBy(flame.object(), 1.03f);
    flame.vel *= 0.97f;
    // rndID offsets the spin, so flames of the same age need not look alike.
    spinTo(flame.link(0), 3 * static_cast<float>(flame.stateFrame + flame.rndID));
    endOnContact(flame, 30);
}

}  // namespace

// Works in cycles of 120 ticks: beat 1 picks the target and turns the turret, and beats 15 and 25
// fire. The direction stays as it was at beat 1, even if the target moves. With no target the rest
// of the cycle is idle.
void Weapon::doTurret() {
    teamID = team::players;
    baseDamage = static_cast<float>(GameUI::weaponLevel[9] + 7);
    vel.y = -1;
    const int beat = stateFrame % 120;
    if (beat == 1) targetObj = MapManager::getClosestEnemy(this);
    if (!targetObj) return;

    Object& turret = object().child("turret");
    if (beat == 1) {
        const Vec3 way = targetObj->object().position() - object().position();
        // With x before z, the angle is a yaw from +z towards +x, so a target straight along +x
        // gives 90.
        turret.setEulerAngles({0, snapTo(toDegrees(std::atan2(way.x, way.z)), 45), 0});
    }
    if ((beat != 15 && beat != 25) || objSpawn.empty()) return;
    const Vec3 muzzle = object().position() + axis::up * 1.3f + turret.forward() * 1.5f;
    const Object* made = MapManager::spawnOnStage(objSpawn[0], muzzle, turret.rotation());
    // What was spawned may carry no GameObj, and then there is nothing to give a team or damage
    // to.
    if (auto* shell = made ? made->get<GameObj>() : nullptr) {
        shell->teamID = teamID;
        shell->fallDamage = 100;
        shell->damage = baseDamage;
    }
}

void addEmitters(WeaponKinds& kinds) {
    kinds[Weapon::weaponPlasma] = emitPlasma;
    kinds[Weapon::weaponDiagonal] = emitDiagonally;
    kinds[Weapon::messengerFlameSpawner] = emitFlames;
    kinds[Weapon::messengerFlame] = billow;
}

}  // namespace game
