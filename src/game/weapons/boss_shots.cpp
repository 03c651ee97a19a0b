/*
 * Moves six kinds of boss projectile by one tick a call, through scripts that addBossShots enters
 * in the table of kinds. A script sets its weapon up when stateFrame is 1, then works out its
 * motion, and removes it by age, fade or position. Some scripts place the object themselves, while
 * the smoke and the Great One's ball only leave a velocity in vel. The bouncing balls take their
 * direction from the object's facing, so they must turn to vel after a bounce for the next tick to
 * keep it.
 */
#include "engine/base/log.h"
#include "game/weapons/kinds.h"
#include "game/weapons/moves.h"

namespace game {
namespace {

/// The link of a Behemoth's ball to the box that it bounces in.
constexpr size_t arenaLink = 1;

/// How a Protohydra's ball pitches, in degrees a tick, over a cycle of 210 ticks.
struct Weave {
    int spawnID;
    int firstTick;
    int cycleStart;
    int earlyTicks;
    float early, late;
};

// Over a full cycle the pitch of each row sums to zero: 120 ticks at 3 degrees one way and 90 at 4
// the other are 360 degrees each.
constexpr Weave weaves[] = {
    {0, 41, 40, 120, -3, 4}, {10, 41, 30, 120, 3, -4}, {20, 21, 30, 90, 4, -3}, {30, 21, 40, 90, -4, 3}};

// The new ball starts from the pose that this one had on its first tick, not from where it is now,
// so the chain follows one path.
void chainOn(Weapon& ball) {
    GameObj* next = MapManager::spawnWeapon(ball.objParent, ball.object().position(), Weapon::behemothBall3);
    if (!next) return;
    next->spawnID = ball.spawnID + 1;
    next->objLink.resize(arenaLink + 1);
    next->objLink[arenaLink] = ball.link(arenaLink);
    next->object().setEulerAngles(ball.euler);
    next->object().setParent(ball.object().parent());
    // spawnPos is a local position, so this must come after the parent is set.
    next->object().setLocalPosition(ball.spawnPos);
}

/// True if it has met the right side.
bool bounceWithin(Weapon& ball, const Object& arena) {
    const Vec3 least = arena.localPosition() - arena.localScale() * 0.5f;
    const Vec3 most = arena.localPosition() + arena.localScale() * 0.5f;
    // Read before the clamp below, which puts the ball on the edge, where this test would be
    // false.
    const bool isAtRight = ball.posLocal.x > most.x;
    for (const int i : {0, 1}) {
        // The sign is set, not flipped, so a ball always heads inward from the side that it has
        // passed.
        if (ball.posLocal[i] < least[i]) ball.vel[i] = std::abs(ball.vel[i]);
        if (ball.posLocal[i] > most[i]) ball.vel[i] = -std::abs(ball.vel[i]);
        ball.posLocal[i] = clamp(ball.posLocal[i], least[i], most[i]);
    }
    return isAtRight;
}

void bounceBehemothBall(Weapon& ball) {
    Object& self = ball.object();
    if (ball.stateFrame == 1) {
        ball.spawnPos = ball.posLocal = self.localPosition();
        ball.isSpecialMove = true;
        ball.euler = self.eulerAngles();
        ball.unlist();
        ball.walkSpeed = EnemySpeed{0.09f, 0.19f}.value();
    }
    // Waits for about 4 units of travel, so the spacing holds at any speed: at 0.28 a tick it
    // falls on tick 15. Balls 0 and 1 each add one, which makes a chain of three.
    if (ageOf(ball) == std::ceil(4 / ball.walkSpeed) && ball.spawnID <= 1) chainOn(ball);
    ball.vel = self.forward() * ball.walkSpeed;
    ball.vel.z = 0;
    showSprite(ball.link(0), ball.alpha);
    ball.posLocal += ball.vel;
    const Object* arena = ball.link(arenaLink);
    // The box turns the ball back on every tick, but after tick 500 meeting the right side removes
    // it instead.
    if (arena && bounceWithin(ball, *arena) && ball.stateFrame > 500) return MapManager::removeObject(&ball);
    self.setLocalPosition(ball.posLocal);
    face(self, ball.vel);
}

void flyLevel(Weapon& shot) {
    flyStraight(shot, shot.walkSpeed);
    shot.vel.z = 0;
}

void driftSmoke(Weapon& smoke) {
    if (smoke.stateFrame == 1) {
        stepTowardCamera(smoke.object(), -3);
        smoke.scale = 0.6f + Common::Rnd(0.2f);
        smoke.walkSpeed = EnemySpeed{0.1f, 0.3f}.value();
        smoke.alpha = 1;
        smoke.angle = static_cast<float>(Common::Rnd(360));
    }
    flyLevel(smoke);
    // flyLevel builds vel anew each tick, so this is a steady trim of 3 percent and does not add
    // up.
    smoke.vel.x *= 0.97f;
    smoke.angle += 5;
    smoke.scale += 0.005f;
    // From 1, the opacity reaches 0.25 after 50 steps, so the smoke goes at about tick 60.
    if (smoke.stateFrame > 10) smoke.alpha -= 0.015f;
    spinTo(smoke.link(0), smoke.angle);
    showSprite(smoke.link(0), smoke.alpha);
    smoke.object().setLocalScale(Vec3(smoke.scale));
    if (!removeOffScreen(smoke) && smoke.alpha <= 0.25f) MapManager::removeObject(&smoke);
}

// It leaves a side at 45 degrees, so it can never settle into going straight across.
void bounceOffScreenEdges(Weapon& ball) {
    const Vec3 position = ball.object().position();
    const Vec3 toMiddle = MapManager::targetCamPos - position;
    Vec3& vel = ball.vel;
    if (MapManager::isOutsideX(position)) {
        vel.x = std::copysign(vel.x, toMiddle.x);
        // Taking the size of x gives the 45 degrees. Past the right side, (0.3, -0.1) becomes
        // (-0.3, -0.3).
        vel.y = vel.y > 0 ? std::abs(vel.x) : -std::abs(vel.x);
    }
    if (MapManager::isOutsideY(position)) vel.y = std::copysign(vel.y, toMiddle.y);
}

void bounceGreatOneBall(Weapon& ball) {
    if (ball.stateFrame == 1) {
        ball.unlist();
        ball.walkSpeed = EnemySpeed{0.2f, 0.4f}.value();
    }
    flyLevel(ball);
    showSprite(ball.link(0), ball.alpha);
    if (isBetween(ball.stateFrame, 31, 79)) ball.walkSpeed *= 0.99f;
    bounceOffScreenEdges(ball);
    face(ball.object(), ball.vel);
    if (ball.stateFrame > 2000) MapManager::removeObject(&ball);
}

// Gives 0 before a row's first tick and for a spawnID that has no row. For spawnID 0, tick 41 is 1
// into the cycle and gives -3, and tick 160 is 120 into it and gives 4. Where firstTick comes
// before cycleStart the remainder is negative, which counts as early.
float pitchStep(const Weapon& ball) {
    for (const Weave& weave : weaves) {
        if (weave.spawnID != ball.spawnID || ball.stateFrame < weave.firstTick) continue;
        return (ball.stateFrame - weave.cycleStart) % 210 < weave.earlyTicks ? weave.early : weave.late;
    }
    return 0;
}

void weaveHydraBall(Weapon& ball) {
    Object& self = ball.object();
    if (ball.stateFrame == 1) {
        // With no hit points to spend, it never loses its sting.
        ball.hp = 0;
        ball.unlist();
        ball.walkSpeed = 0.3f;
        log("protoball {}", ball.spawnID);
        ball.euler = {0, -90, 0};
        self.setEulerAngles(ball.euler);
    }
    if (ball.stateFrame < 60) ball.walkSpeed *= 0.99f;
    ball.euler.x += pitchStep(ball);
    // Taken before the new angles are set, so a tick's pitch bends the path from the next tick on.
    ball.vel = self.forward() * ball.walkSpeed;
    self.setEulerAngles(ball.euler);
    spinTo(&self.child("sprite"), 20 * ageOf(ball));
    // Pins the ball to the depth of the camera's target, whatever depth it had reached.
    const Vec3 onPlane(self.position().x, self.position().y, MapManager::targetCamPos.z);
    self.setPosition(onPlane + ball.vel + MapManager::scrollVel);
    if (self.position().x < MapManager::targetCamPos.x - (MapManager::camRangeX + 10)) MapManager::removeObject(&ball);
}

void burstIntoLasers(Weapon& bomb) {
    bomb.object().moveBy(bomb.vel + MapManager::scrollVel);
    bomb.vel *= 0.98f;
    // Fires on the even ticks from 90 to 104, turning 45 degrees each time: tick 92 gives 45 and
    // tick 104 gives 315. The eight lasers make a full ring before the bomb goes at 105.
    if (bomb.stateFrame >= 90 && bomb.stateFrame % 2 == 0) {
        const float degrees = (ageOf(bomb) - 90) * 22.5f;
        const GameObj* laser = fireAtAngle(bomb, bomb.object().position(), Weapon::weaponLaserPink, degrees);
        if (laser) laser->object().setLocalScale({1.4f, 1.4f, 0.6f});
    }
    if (bomb.stateFrame >= 105) MapManager::removeObject(&bomb);
}

void burstIntoMissiles(Weapon& bomb) {
    bomb.object().moveBy(bomb.vel + MapManager::scrollVel);
    bomb.vel.y -= 0.003f;
    // The ring of eight leaves at once, and the bomb is removed in the same tick, so it fires only
    // once.
    if (bomb.stateFrame < 60) return;
    for (int degrees = 0; degrees < 360; degrees += 45) {
        fireAtAngle(bomb, bomb.object().position(), Weapon::blackBirdHoming, static_cast<float>(degrees));
    }
    MapManager::removeObject(&bomb);
}

}  // namespace

void addBossShots(WeaponKinds& kinds) {
    kinds[Weapon::behemothBall3] = bounceBehemothBall;
    kinds[Weapon::swarmSmoke] = driftSmoke;
    kinds[Weapon::greatOneBall] = bounceGreatOneBall;
    kinds[Weapon::protoHydraBall] = weaveHydraBall;
    kinds[Weapon::skybreakerBomb] = burstIntoLasers;
    kinds[Weapon::blackBirdBomb] = burstIntoMissiles;
}

}  // namespace game
