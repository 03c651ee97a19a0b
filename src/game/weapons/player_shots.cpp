/*
 * Moves the shots of the players' guns, charges and pets, and decides when each one ends.
 * addPlayerShots enters a function for each weapon kind; charge shots and plain shots share one
 * function per group and take their numbers from table rows. Main shots get damage and size
 * beforehand in setUpMainShot, which Weapon::start calls for every weapon, while the other kinds
 * set or keep their damage as they fly.
 */
#include "game/flow/display.h"
#include "game/flow/profile.h"
#include "game/stage/characters.h"
#include "game/stage/player.h"
#include "game/weapons/kinds.h"
#include "game/weapons/moves.h"

namespace game {
namespace {

constexpr int lastMainShot = 23;

struct PlainShot {
    int kind;
    float speed;
    int life;
};

constexpr PlainShot plainShots[] = {
    {Weapon::weaponPlasmaShot, 1.2f, 30}, {Weapon::weaponDiagonalShot, 1, 30}, {Weapon::petFreeShot, 0.8f, 10},
    {Weapon::petLaserShot, 1.2f, 30},     {Weapon::petSpinningShot, 1.2f, 30}, {Weapon::petTrailShot, 1.2f, 30},
    {Weapon::petRapidShot, 1.4f, 30},
};

struct ChargeShot {
    int kind;
    float damage;
};

constexpr ChargeShot chargeShots[] = {
    {Weapon::weaponChargeSmall, 5}, {Weapon::weaponCharge, 9}, {Weapon::weaponCharge2, 16}};

/// Guns that also fire backward, downward or upward do less harm that way.
float characterFactor(const Weapon& shot) {
    const Vec3 forward = shot.object().forward();
    // Compares only the left or right sense of shot and ship: with the ship facing right, a shot
    // going left is not forward. A shot without a parent never counts as forward.
    const bool isForward = shot.objParent && (forward.x > 0) == (shot.objParent->object().forward().x > 0);
    switch (shot.charID) {
        case character::otis:
        case character::bigTed: return 0.9f;
        case character::ben:
        case character::jonathan: return isForward ? 1.3f : 1.1f;
        case character::angelica: return forward.y < -0.01f ? 0.7f : 1.1f;
        case character::yoloCreed: return forward.y > 0.01f ? 0.7f : 1.1f;
        default: return 1.3f;
    }
}

void flyMainShot(Weapon& shot) {
    flyStraight(shot, 1.5f);
    const float rightEdge = MapManager::targetCamPos.x + MapManager::camRangeX + (GameUI::isIphoneX ? 5.0f : 0.0f);
    // The other players' shots are only for show, and would crowd the screen.
    const bool hasShown = shot.stateFrame > 20 && shot.objParent.get() != Player::GetMyPlayer();
    // Tested before contact, so a shot beyond the edge goes without a burst. Only the right edge
    // counts here; a shot going another way ends by contact or after tick 50.
    if (shot.object().position().x > rightEdge || hasShown) {
        MapManager::removeObject(&shot);
    } else if (shot.hasHit() || shot.wasTouched() || shot.stateFrame > 50) {
        burstPooled(shot);
    }
}

void flyChargeShot(Weapon& shot, const ChargeShot& row) {
    if (shot.stateFrame == 1) {
        face(shot.object(), shot.object().forward());
        shot.setDamage(row.damage);
        // Hit points equal the damage, and Weapon::onAttack takes off what the shot has dealt: a
        // weaponCharge that has done 5 flies on with 4 of its 9. Mere contact does not end it,
        // only a wall or zero hit points.
        shot.hp = row.damage;
    }
    protect(shot, 10);
    flyStraight(shot, 1.2f);
    if (!removeOffScreen(shot) && (shot.hp <= 0 || shot.hasCrashed())) burst(shot);
}

void flyPlainShot(Weapon& shot, const PlainShot& row) {
    flyStraight(shot, row.speed);
    endOnContact(shot, row.life);
}

void flyTurretShot(Weapon& shot) {
    shot.setDamage(1 + 0.1f * levelOf(shot));
    flyStraight(shot, 1);
    endOnContact(shot, 30);
}

void flyRearShot(Weapon& shot) {
    shot.damage = shot.baseDamage;
    flyStraight(shot, 1.2f);
    // A shot that meets nothing still ends, at tick 12. The screen test comes first, so one that
    // has left is not removed a second time.
    if (removeOffScreen(shot) || (shot.stateFrame <= 11 && !shot.hasHit() && !shot.wasTouched())) return;
    if (GameUI::qualityLevel >= 1) {
        burst(shot);
    } else {
        MapManager::removeObject(&shot);
    }
}

}  // namespace

void setUpMainShot(Weapon& shot) {
    const bool isMessengers = shot.weaponType == Weapon::messengerShot0 || shot.weaponType == Weapon::messengerShot1;
    // Relies on weaponType being final, which is why Weapon::start reads the kind from the name
    // first.
    if (!isMessengers && shot.weaponType > lastMainShot) return;
    Object& self = shot.object();
    const auto power = static_cast<float>(shot.powLv);
    shot.isRecyclable = true;
    // Sets the size outright, so it must precede the random scaling below, which multiplies it.
    // Power 4 gives 1.5.
    if (isMessengers) self.setLocalScale(Vec3(1 + 0.125f * power));
    self.moveBy(axis::up * (Common::Rnd(0.6f) - 0.3f));
    scaleBy(self, 0.8f + Common::Rnd(0.4f));
    face(self, self.forward());
    // At power 5 a messenger's shot does (0.8 + 0.4) * 1.3 = 1.56.
    shot.setDamage((0.8f + 0.08f * power) * (isMessengers ? 1.3f : characterFactor(shot)));
}

void addPlayerShots(WeaponKinds& kinds) {
    for (int kind = Weapon::weaponShot; kind <= lastMainShot; ++kind) kinds[kind] = flyMainShot;
    kinds[Weapon::messengerShot0] = kinds[Weapon::messengerShot1] = flyMainShot;
    kinds[Weapon::jonathanTurretShot] = flyTurretShot;
    kinds[Weapon::weaponRear] = flyRearShot;
    addRows(kinds, chargeShots, flyChargeShot);
    addRows(kinds, plainShots, flyPlainShot);
}

}  // namespace game
