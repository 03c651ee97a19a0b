/*
 * Places charge glows, shields and bubbles on every tick and sets the damage of those that hurt.
 * Glows and shields take their position afresh from the ship that owns them, while a bubble drifts
 * on its own velocity, which Weapon::tick applies. The two Weapon members are not in the kinds
 * table; Weapon::expose makes them reachable by name.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/flow/run.h"
#include "game/stage/player.h"
#include "game/weapons/kinds.h"
#include "game/weapons/moves.h"

namespace game {
namespace {

struct Shield {
    int kind;
    // Negative values put the shield behind the ship.
    float distanceAhead;
};

constexpr Shield shields[] = {{Weapon::shieldPaul, 4}, {Weapon::shieldTed, -4}};

void spinAtSize(Object& part, float degrees, float size) {
    spinTo(&part, degrees);
    part.setLocalScale(Vec3(size));
}

void glow(Weapon& charge) {
    const GameObj* owner = charge.targetObj = charge.objParent;
    // A glow with no parent is merely left where it is; one whose ship has run out of hit points
    // is removed.
    if (!owner) return;
    if (owner->hp <= 0) return MapManager::removeObject(&charge);
    Object& self = charge.object();
    const float t = ageOf(charge);
    faceLike(charge, *owner);
    self.setPosition(ahead(*owner, 3) + MapManager::scrollVel);
    // The ball grows from 1 to its full size of 3 at age 40, while the spark shrinks from 5 to
    // nothing at age 100.
    spinAtSize(self.child("ball"), 5 * t, std::min(3.0f, 1 + 0.05f * t));
    spinAtSize(self.child("spark"), -5 * t, std::max(0.0f, 5 - 0.05f * t));
}

void guard(Weapon& shield, const Shield& row) {
    GameObj* owner = shield.targetObj = shield.objParent;
    if (!isAlive(owner)) return MapManager::removeObject(&shield);
    Object& self = shield.object();
    owner->objPet[Player::shieldSlot] = &shield;
    shield.setDamage(1.2f);
    shield.teamID = team::players;
    faceLike(shield, *owner);
    self.setPosition(ahead(*owner, row.distanceAhead));

    const int beat = shield.stateFrame % 6;
    const float height = 0.9f + Common::Rnd(0.2f);
    // The negative height mirrors the shield for three ticks of every six. Width and depth are
    // kept.
    self.setLocalScale({self.localScale().x, beat < 3 ? -height : height, self.localScale().z});
    if (beat != 0) return;
    // So that it hurts again what it is still touching.
    Object& area = self.child("areaattack");
    area.setActive(false);
    area.setActive(true);
}

void driftBubble(Weapon& bubble) {
    Object& self = bubble.object();
    if (bubble.stateFrame == 1) {
        bubble.isSpecialWeapon = true;
        bubble.hp = bubble.maxHP = 50;
        bubble.setDamage(1);
        self.setLocalScale(Vec3(1 + 0.06f * levelOf(bubble)));
    }
    // Off for one tick in nine, so that contact starts afresh, as guard does every sixth tick.
    self.child("areaattack").setActive(bubble.stateFrame % 9 != 0);
    self.setRotation({});
    // Written anew each tick, so the gravity and damping of Weapon::tick never build up.
    bubble.vel = MapManager::scrollVel + normalized(MapManager::scrollVel) * 0.05f;

    // At weaponLV 2 the bubble starts to shrink after tick 210 and is destroyed after 360, at
    // about a fifth of its size.
    const int age = bubble.stateFrame - 30 * bubble.weaponLV;
    if (age > 150) scaleBy(self, 0.99f);
    if (age > 300) destroy(&self);
}

}  // namespace

void Weapon::doShieldFX() {
    if (!isAlive(objParent)) return MapManager::removeObject(this);
    const Object& owner = objParent->object();
    object().setPosition(owner.position() + axis::back + axis::up);
    object().setLocalScale(owner.localScale());
    protect(*objParent, 20);
    if (stateFrame > 720 + 90 * GameUI::weaponLevel[8]) MapManager::removeObject(this);
}

void Weapon::doFXBallHit() {
    auto* collider = object().get<BoxCollider>();
    // A call at any other stateFrame changes nothing.
    if (collider && stateFrame == 6) collider->setEnabled(false);
}

void addShields(WeaponKinds& kinds) {
    kinds[Weapon::fxCharge] = kinds[Weapon::fxCharge2] = glow;
    kinds[Weapon::jonathanShield] = driftBubble;
    addRows(kinds, shields, guard);
}

}  // namespace game
