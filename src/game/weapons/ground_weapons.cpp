/*
 * Runs falling bombs, a surfer that hovers over the ground and a crawler that feels its way along
 * walls. Each takes its damage from baseDamage on its first tick, steers through vel, and bursts
 * on a hit unless it has already left the screen.
 */
#include "engine/physics/character_controller.h"
#include "game/weapons/kinds.h"
#include "game/weapons/moves.h"

namespace game {
namespace {

void burstOnContact(Weapon& weapon, float marginY) {
    if (!removeOffScreen(weapon, 0, marginY) && (weapon.hasHit() || weapon.wasTouched())) burst(weapon);
}

void dropBomb(Weapon& bomb) {
    const bool isPets = bomb.weaponType == Weapon::petBombShot;
    if (bomb.stateFrame == 1) {
        lob(bomb, {.forward = 0.08f, .up = -0.05f, .gravity = -0.012f});
        // With a baseDamage of 2, a pet's bomb does 14, and the other kind does 9 at a height
        // scale of 1.5.
        bomb.damage = isPets ? 7 * bomb.baseDamage : 3 * bomb.baseDamage * bomb.object().localScale().y;
    }
    tipNose(bomb);
    burstOnContact(bomb, isPets ? 0 : 5);
}

void surf(Weapon& surfer) {
    constexpr float rideHeight = 3;
    const Object& self = surfer.object();
    if (surfer.stateFrame == 1) {
        surfer.vel = MapManager::scrollVel + axis::down * 0.3f;
        surfer.damage = 3 * surfer.baseDamage * self.localScale().y;
    }
    // Push and drag balance at 1.47 along a steady forward axis, which is the speed that it tends
    // to.
    surfer.vel = (surfer.vel + self.forward() * 0.03f) * 0.98f;
    if (surfer.vel.y > -0.5f) surfer.vel.y -= 0.1f;
    const float height = Common::getWallDist(self.position(), axis::down);
    // Near the ground it is drawn to the ride height: at height 4 it sinks at 0.3 against the
    // scroll, at 2 it rises at 0.3, and at 3 it keeps level.
    if (height < 5) surfer.vel.y = MapManager::scrollVel.y - 0.3f * (height - rideHeight);
    burstOnContact(surfer, 0);
}

/// The upper of a pair takes the highest way that is clear, and the lower the lowest.
void steerBySight(Weapon& crawler) {
    const bool isUpper = crawler.petSlotID == 0;
    for (const float climb : {1.0f, 0.5f, 0.0f, -0.5f, -1.0f}) {
        // From a level startDir, a climb of 0.5 is 45 degrees and 1 is about 63. If no way is
        // clear, the last one tried stands.
        face(crawler.object(), crawler.startDir * 0.5f + axis::up * (isUpper ? climb : -climb));
        if (crawler.canSee(ahead(crawler, isUpper ? 2 : 1.8f))) return;
    }
}

void crawl(Weapon& crawler) {
    if (!crawler.objParent) return MapManager::removeObject(&crawler);
    const Object& owner = crawler.objParent->object();
    Object& self = crawler.object();
    if (crawler.stateFrame == 1) {
        crawler.damage = 0.8f * crawler.baseDamage;
        crawler.startDir = owner.forward();
        crawler.walkSpeed = 1;
        crawler.isSpecialMove = true;
    }
    steerBySight(crawler);
    // Noted after the move to the owner's depth and before the controller's move, so the distance
    // below measures only what the controller achieved. A crawler without a controller has not
    // moved by then and is removed as stuck.
    crawler.oldPos = {self.position().x, self.position().y, owner.position().z};
    self.setPosition(crawler.oldPos);
    flyStraight(crawler, crawler.walkSpeed);
    if (crawler.control) crawler.control->move(crawler.vel);

    const bool isStuck = Common::getDist3(self.position(), crawler.oldPos) < 0.01f;
    if (isStuck) return MapManager::removeObject(&crawler);
    if (!removeOffScreen(crawler) && (crawler.stateFrame > 100 || crawler.hasHit())) burst(crawler);
}

}  // namespace

void addGroundWeapons(WeaponKinds& kinds) {
    kinds[Weapon::weaponBomb] = kinds[Weapon::petBombShot] = dropBomb;
    kinds[Weapon::weaponSurfer] = surf;
    kinds[Weapon::weaponCrawler] = crawl;
}

}  // namespace game
