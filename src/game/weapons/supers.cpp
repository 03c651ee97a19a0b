/*
 * Runs the special weapons: the screen clearer, the missile launcher, the circling rings, the
 * healing wave and the air strike. Most do their one-time work at stateFrame 1, such as cancelling
 * enemy fire or spawning helpers, and then animate until a tick limit removes them. The launcher
 * does everything in a single tick. Helpers are weapons with kinds of their own, so the table that
 * addSupers fills runs them separately from the weapon that spawned them.
 */
#include <algorithm>
#include <limits>

#include "game/flow/tuning.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "game/weapons/kinds.h"
#include "game/weapons/moves.h"

namespace game {
namespace {

constexpr const char* planeNames[] = {"tie0", "tie1", "tie2"};

// Removes each listed weapon that is not on the players' team and is nearer than reach; the
// default reaches everything. The super must already be on team::players, or it would cancel
// itself, being at distance zero.
void cancelEnemyFire(const Weapon& super, float reach = std::numeric_limits<float>::infinity()) {
    const Vec3 center = super.object().position();
    // A copy, because removal takes weapons out of weaponList through Weapon::onRemove and would
    // upset a loop over the list itself.
    const std::vector<Ref<Weapon>> newestFirst(Weapon::weaponList.rbegin(), Weapon::weaponList.rend());
    for (Weapon* weapon : newestFirst) {
        if (weapon->teamID == team::players || Common::getDist3(weapon->object().position(), center) >= reach) continue;
        spawnEffect(fxCancelled, center);
        MapManager::removeObject(weapon);
    }
}

void swellAndFade(Weapon& wave, float growth) {
    // Thirteen steps of growth: a factor of 1.2 ends near 10.7 times the starting size, 1.11 near
    // 3.9 times. The fade reaches zero at age 15, just before removal.
    if (wave.stateFrame <= 13) scaleBy(wave.object(), growth);
    showSprite(&wave.object(), 1 - ageOf(wave) / 15);
    if (wave.stateFrame > 15) MapManager::removeObject(&wave);
}

void clearScreen(Weapon& blast) {
    if (blast.stateFrame == 1) {
        blast.setDamage(10 * GameUI::aiHPRatio);
        cancelEnemyFire(blast);
    }
    swellAndFade(blast, 1.2f);
}

void launchMissiles(Weapon& launcher) {
    if (Player* ship = Player::GetMyPlayer()) protect(*ship, 30);
    cancelEnemyFire(launcher);
    const Vec3 muzzle = launcher.object().position() + MapManager::scrollVel;
    // With heading 0 and weaponLV 2, five missiles leave at 120, 165, 210, 255 and 300 degrees.
    const float first = toDegrees(headingOf(launcher.object().forward())) + 120;
    for (int i = 0; i < launcher.weaponLV + 3; ++i) {
        fireAtAngle(launcher, muzzle, Weapon::weaponHomingShot, first + 45 * static_cast<float>(i));
    }
    MapManager::removeObject(&launcher);
}

void openRing(Weapon& ring) {
    if (ring.objParent) protect(*ring.objParent, 30);
    cancelEnemyFire(ring, 12);
    GameObj* twin = MapManager::spawnWeapon(ring.objParent, ring.object().position(), Weapon::weaponRing);
    // As a weaponRing the twin would open yet another ring on its first tick. Both turn at the
    // same rate, so the half turn added below keeps them opposite each other if they began at
    // equal angles.
    if (twin) twin->weaponType = Weapon::weaponRingClone;
    ring.angle += pi;
}

void whirl(Weapon& ring) {
    if (ring.stateFrame == 1) {
        ring.isSpecialWeapon = true;
        if (ring.weaponType == Weapon::weaponRing) openRing(ring);
    }
    ring.setDamage(1.3f);
    const GameObj* owner = ring.targetObj = ring.objParent;
    if (!owner) return;

    const float opening = std::min(ageOf(ring), 10.0f);
    // At level 5 the ring opens for 10 ticks to a radius of (2 + 8) * 1 = 10, holds it until age
    // 55, then draws in to 2 over 20 ticks and is removed at age 76.
    const float closing = std::max(ageOf(ring) - (30 + 5 * levelOf(ring)), 0.0f);
    const float radius = (2 + 0.8f * opening - 0.4f * closing) * (0.6f + 0.08f * levelOf(ring));
    Object& self = ring.object();
    self.setLocalScale(Vec3((1 + 0.06f * opening - 0.03f * closing) * (0.7f + 0.08f * levelOf(ring))));
    ring.angle += 0.5f;
    const Vec3 point = owner->object().position() + directionOf(ring.angle) * radius;
    // Keeps the ring's own depth and follows the ship only across the screen.
    self.setPosition(Vec3(point.x, point.y, self.position().z) + MapManager::scrollVel);
    self.setEulerAngles({toDegrees(ring.angle), 90, 0});
    if (closing > 20) MapManager::removeObject(&ring);
}

void healEveryone(Weapon& wave) {
    if (wave.stateFrame == 1) {
        scaleBy(wave.object(), 0.6f + 0.2f * levelOf(wave));
        wave.isSpecialWeapon = true;
        wave.setDamage(3 + 0.3f * levelOf(wave));
        cancelEnemyFire(wave);
        for (const auto& [id, actor] : MapManager::objectMap) {
            // The team alone is not enough, since shields and pets are on it too; only actors with
            // a Player component get an aura.
            if (!actor || actor->teamID != team::players || !actor->object().get<Player>()) continue;
            MapManager::spawnWeapon(actor, actor->object().position(), Weapon::weaponHealClone);
        }
    }
    swellAndFade(wave, 1.11f);
}

void healOwner(Weapon& aura) {
    GameObj* owner = aura.objParent;
    if (!owner) return MapManager::removeObject(&aura);
    if (aura.stateFrame == 1) {
        // With maxHP 100 this adds 13 at once; at level 4 the call below asks for 6 more.
        owner->hp += 0.08f * owner->maxHP + 5;
        heal(*owner, 1.5f * levelOf(aura));
    }
    aura.object().setPosition(owner->object().position());
    if (aura.stateFrame > 240) MapManager::removeObject(&aura);
}

// The bombs are for show: it is the strike's own area that hurts.
void dropBomb(Weapon& strike, const Object& plane) {
    const Vec3 bay = plane.position() + plane.forward() * 2.0f - plane.up() * 3.0f + axis::back * 3.0f;
    const GameObj* bomb = MapManager::spawnWeapon(&strike, bay, Weapon::weaponPlasmaShot);
    if (!bomb) return;
    bomb->object().setEulerAngles({80 + Common::Rnd(40), -90, 0});
    bomb->object().child("areaattack").setActive(false);
}

/// The planes brake into view, weave for a second, and then make their run.
void flyPlanes(Weapon& strike) {
    const int t = strike.stateFrame;
    Object& self = strike.object();
    // The planes brake until tick 20, where the extra speed has fallen to zero. The weave lasts
    // until tick 69 and the run starts at 61, so the two overlap for nine ticks.
    if (t < 70) strike.angle += 0.3f;
    float phase = strike.angle;
    for (const char* name : planeNames) {
        Object& plane = self.child(name);
        if (t < 20) plane.moveBy(self.forward() * (0.4f - 0.02f * ageOf(strike)));
        if (t < 70) plane.moveBy(self.forward() * (0.1f * std::sin(phase)) + self.up() * (0.07f * std::cos(phase)));
        if (t > 60) plane.moveBy(self.forward() * 0.3f);
        // Every plane drops on ticks 61, 64, 67 and so on.
        if (t > 60 && t % 3 == 1) dropBomb(strike, plane);
        // Sets each plane two radians further along the weave, so they do not move in step.
        phase += 2;
    }
}

void strikeFromAir(Weapon& strike) {
    const int t = strike.stateFrame;
    Object& self = strike.object();
    strike.isSpecialWeapon = true;
    strike.setDamage(0.9f + 0.1f * levelOf(strike));
    // Holding the strike to the camera carries the planes, its children, along with the scroll;
    // flyPlanes then moves them relative to that.
    self.setPosition(MapManager::targetCamPos);
    if (Player* ship = Player::GetMyPlayer()) protect(*ship, 5);
    flyPlanes(strike);
    if (t > 60) {
        self.child("areaattack").setActive(isBetween(t % 10, 1, 7));
        showSprite(&self.child("sprite"), std::sin(0.5f * ageOf(strike)));
    }
    // At weaponLV 2 the strike ends after tick 200.
    if (t > 160 + 20 * strike.weaponLV) MapManager::removeObject(&strike);
}

}  // namespace

void addSupers(WeaponKinds& kinds) {
    kinds[Weapon::weaponClear] = clearScreen;
    kinds[Weapon::weaponHoming] = launchMissiles;
    kinds[Weapon::weaponRing] = kinds[Weapon::weaponRingClone] = whirl;
    kinds[Weapon::weaponHeal] = healEveryone;
    kinds[Weapon::weaponHealClone] = healOwner;
    kinds[Weapon::weaponAirStrike] = strikeFromAir;
}

}  // namespace game
