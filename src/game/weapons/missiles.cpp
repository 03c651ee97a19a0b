/*
 * Guides missiles that chase a target, with the player's and the pets' kinds beside the bosses'. A
 * script launches its missile on the first tick, which sets hit points, speed and target, and then
 * turns it, changes its speed and moves it. That order matters, since advance moves along the
 * forward axis that steer has just turned. Unlike shots that only set vel, these move the object
 * themselves.
 */
#include <algorithm>

#include "game/stage/registry.h"
#include "game/weapons/kinds.h"
#include "game/weapons/moves.h"

namespace game {
namespace {

/// The side weapon's and the pet's missiles.
struct Seeker {
    int kind;
    float damageFactor;
    /// It picks the target that is nearest to the point this far ahead.
    float foresight;
    // The share of the way turned at each steering starts near firstTurn, grows by turnGain a tick
    // and stops at sharpestTurn. For messengerHoming it is 0.315 at tick 11, and the limit of 0.35
    // holds from tick 16.
    float firstTurn, turnGain, sharpestTurn;
    int trail;
};

constexpr Seeker seekers[] = {
    {Weapon::messengerHoming, 2, 5, 0.15f, 0.015f, 0.35f, fxSeekerTrail},
    {Weapon::petHomingShot, 3, 0, 0.18f, 0.02f, 0.5f, fxMissileSmoke},
};

/// Bosses' missiles that ride with the screen at one speed.
struct Drifter {
    int kind;
    EnemySpeed speed;
};

constexpr Drifter drifters[] = {{Weapon::blackBirdHoming, {0.1f, 0.1f}}, {Weapon::invidiousHoming, {0.08f, 0.08f}}};

void launch(Weapon& missile, float hp, float speed, float foresight = 0) {
    missile.hp = hp;
    missile.walkSpeed = speed;
    missile.targetObj = MapManager::getClosestEnemy(&missile, ahead(missile, foresight));
}

/// So frail that any shot brings it down.
void launchHostile(Weapon& missile, EnemySpeed speed) {
    launch(missile, 0.1f, speed.value());
}

/// Every fifth tick it turns a share of the way to its target, until it gives up and flies straight on.
void steer(Weapon& missile, int firstTick, float share, float foresight = 0) {
    // Lets through ticks 1, 6, 11 and so on, so a firstTick of 6 skips only the turn at launch,
    // and the last turn is at 96.
    if (missile.stateFrame % 5 != 1) return;
    // Comes before the test of age, so a missile that has stopped turning can still gain a target,
    // which advanceAtTargetDepth uses.
    if (!missile.targetObj) missile.targetObj = MapManager::getClosestEnemy(&missile, ahead(missile, foresight));
    if (!missile.targetObj || !isBetween(missile.stateFrame, firstTick, 99)) return;
    Object& self = missile.object();
    // The blend is between two unit vectors: a share of 0.5 with the target square to one side
    // turns it 45 degrees.
    face(self, lerp(self.forward(), normalized(missile.targetObj->object().position() - self.position()), share));
}

bool isTimeToPuff(const Weapon& missile) {
    return missile.stateFrame % 4 == 1;
}

void leaveTrail(Weapon& missile, int effect) {
    if (!isTimeToPuff(missile)) return;
    spawnEffect(effect, missile.object().position(), fromEuler({0, 0, Common::Rnd(360)}));
}

void speedUp(Weapon& missile, float gain, float topSpeed) {
    // Can end up to one gain above topSpeed. A missile that is already faster keeps its speed.
    if (missile.walkSpeed < topSpeed) missile.walkSpeed += gain;
}

void advance(Weapon& missile, Vec3 drift = Vec3(0)) {
    // vel holds the missile's own motion only; the drift moves the object but is not recorded
    // there.
    missile.vel = missile.object().forward() * missile.walkSpeed;
    missile.object().moveBy(missile.vel + drift);
}

// Takes on the target's depth before moving, so that the two can meet. Without a target the
// missile keeps its own depth.
void advanceAtTargetDepth(Weapon& missile, Vec3 drift = Vec3(0)) {
    if (missile.targetObj) {
        const Vec3 position = missile.object().position();
        missile.object().setPosition({position.x, position.y, missile.targetObj->object().position().z});
    }
    advance(missile, drift);
}

void endHostile(Weapon& missile, float margin) {
    if (removeOffScreen(missile, margin, margin)) return;
    if (missile.hasHit() || missile.wasTouched() || missile.hp <= 0) burst(missile);
}

void flyHomingShot(Weapon& missile) {
    if (missile.stateFrame == 1) {
        missile.isRecyclable = true;
        // A higher level launches more of them.
        missile.damage = 4 * missile.baseDamage - 0.25f * levelOf(missile);
        // Its damage also serves as its hit points, so the damage must be worked out first. A
        // baseDamage of 3 at level 2 gives 11.5 for both.
        launch(missile, missile.damage, 0.2f);
    }
    protect(missile, 2);
    // The share grows from 0.12 at tick 1 and is held at 0.5 from tick 20.
    steer(missile, 1, std::min(0.5f, 0.1f + 0.02f * ageOf(missile)));
    leaveTrail(missile, fxMissileSmoke);
    speedUp(missile, 0.01f, 0.9f);
    advance(missile);
    // There is no test for the screen here: only lost hit points or age end it.
    if (missile.hp <= 0 || missile.stateFrame > 300) burst(missile);
}

void flySeeker(Weapon& missile, const Seeker& row) {
    if (missile.stateFrame == 1) {
        launch(missile, 1, 0.1f, row.foresight);
        missile.damage = row.damageFactor * missile.baseDamage;
    }
    steer(missile, 1, std::min(row.sharpestTurn, row.firstTurn + row.turnGain * ageOf(missile)), row.foresight);
    leaveTrail(missile, row.trail);
    speedUp(missile, 0.007f, 0.8f);
    advance(missile);
    if (!removeOffScreen(missile, 10, 10) && (missile.hasHit() || missile.wasTouched())) burst(missile);
}

// It hangs in the air while it swings round, and then comes on.
void flyCrushinatorMissile(Weapon& missile) {
    const int t = missile.stateFrame;
    if (t == 1) launchHostile(missile, {0.08f, 0.22f});
    // Turns twice as sharply in the middle of the flight, while the next steps first brake it and
    // then, after tick 30, speed it up.
    steer(missile, 1, EnemySpeed{0.04f, 0.1f}.value() * (isBetween(t, 16, 39) ? 2.0f : 1.0f));
    if (isTimeToPuff(missile)) spawnEffect(fxMissileSmoke, missile.object().position(), missile.object().rotation());
    if (isBetween(t, 11, 29)) missile.walkSpeed *= 0.97f;
    if (t > 30) speedUp(missile, 0.005f, EnemySpeed{0.15f, 0.25f}.value());
    advanceAtTargetDepth(missile);
    endHostile(missile, 15);
}

void flyDrifter(Weapon& missile, const Drifter& row) {
    if (missile.stateFrame == 1) launchHostile(missile, row.speed);
    steer(missile, 6, EnemySpeed{0.07f, 0.07f}.value());
    // The scroll goes in as drift, which is what keeps the missile in step with the screen.
    advanceAtTargetDepth(missile, MapManager::scrollVel);
    endHostile(missile, missile.removeRangeX);
}

void flyMaliceMissile(Weapon& missile) {
    if (missile.stateFrame == 1) launchHostile(missile, {0, 0.2f});
    steer(missile, 6, 0.1f * missile.walkSpeed + 0.2f);
    // This limit is 0.4 times the ratio with no base, so at a ratio of 0.5 or less the missile
    // never gains on its launch speed of 0.2.
    speedUp(missile, 0.0015f, EnemySpeed{0.4f, 0}.value());
    advanceAtTargetDepth(missile);
    endHostile(missile, missile.removeRangeX);
}

void flyHalcyonBall(Weapon& ball) {
    if (ball.stateFrame == 1) launchHostile(ball, {0.05f, 0.07f});
    steer(ball, 6, EnemySpeed{0.04f, 0.06f}.value());
    spinTo(ball.link(0), 10 * ageOf(ball));
    if (ball.stateFrame > 5) speedUp(ball, 0.003f, EnemySpeed{0.13f, 0.1f}.value());
    advanceAtTargetDepth(ball);
    // Hits and lost hit points do not end it as they do in endHostile; only a crash bursts it.
    if (!removeOffScreen(ball, ball.removeRangeX, ball.removeRangeX) && ball.hasCrashed()) burst(ball);
}

}  // namespace

void addMissiles(WeaponKinds& kinds) {
    kinds[Weapon::weaponHomingShot] = flyHomingShot;
    kinds[Weapon::crushinatorHoming] = flyCrushinatorMissile;
    kinds[Weapon::maliceHoming] = flyMaliceMissile;
    kinds[Weapon::halcyonBall] = flyHalcyonBall;
    addRows(kinds, seekers, flySeeker);
    addRows(kinds, drifters, flyDrifter);
}

}  // namespace game
