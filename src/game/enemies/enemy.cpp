/*
 * Sets an enemy up and drives it tick by tick. start lays down defaults, lets the catalogue change
 * them and derives rewards and the first state from the result; tick then refreshes pos from the
 * object, counts stateFrame up and runs either the scripts or the death. Scripts that change pos
 * must therefore place the object too, or the next tick reads the old position back.
 */
#include "game/enemies/enemy.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/core/random.h"
#include "game/enemies/catalogue.h"
#include "game/enemies/script.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/flow/tuning.h"
#include "game/stage/registry.h"
#include "game/stage/template_lists.h"

namespace game {

void Enemy::start() {
    // The hangar shows the stage as a backdrop, with its enemies as mere models.
    if (GameUI::state == GameUI::ST_CHARSELECT) {
        setEnabled(false);
        destroy(this);
        return;
    }
    GameObj::start();
    rigidbody = &object().getOrAdd<Rigidbody>();
    rigidbody->useGravity = false;
    rigidbody->isKinematic = true;
    rigidbody->freezeRotation = true;
    initFlash();
    if (!fxDie) fxDie = MapManager::fxList[MapManager::fxExplosion];

    teamID = team::enemies;
    walkSpeed = defaultWalkSpeed = 0.35f;
    rewardRatio = 1;
    damage = baseDamage = GameUI::aiDamageRatio * 20;
    hp = GameUI::aiHPRatio * 1.5f;
    dieState = S_DIE;
    dieSound = name() + "death";
    // Comes after the defaults, which it may replace, and before setRewards, which needs the final
    // hp.
    applyCatalogue(*this);

    setRewards();
    GameUI::damageTotal += hp;
    state = introState >= 1 ? introState : defaultState;
    angle = headingOf(object().forward());
    spawnFrame = Common::FrameCount();
    if (!isSpawn && objectID.empty()) registerPlaced();
}

void Enemy::setRewards() {
    if (GameUI::isMulti && GameUI::getPlayerCount() >= 2) rewardRatio = 0.5f;
    // Rounded up to tens: 42 hit points at a ratio of 1 give 50 coins. Experience is set before
    // the roll below, so a weak enemy that drops no coins still gives it.
    coinCount = static_cast<int>(std::ceil(hp * rewardRatio / 10)) * 10;
    xp = static_cast<float>(coinCount);
    if (hp <= 5 && Common::Rnd(100, *this) < 75) coinCount = 0;
}

void Enemy::registerPlaced() {
    const Vec3 at = object().position();
    rndID = roundToInt(roundToTenths(at.x) + roundToTenths(at.y) + roundToTenths(at.z));
    // Built from the position alone, so the same place gives the same ID. Two enemies whose
    // positions round to the same tenths would share one.
    objectID = "e" + tenthsText(at.x) + "_" + tenthsText(at.y) + "_" + tenthsText(at.z);
    MapManager::addObjectID(objectID, *this);
}

void Enemy::tick() {
    if (flashFrame >= 1) updateFlash();
    pos = object().position();
    if (stateFrame <= 2) euler = object().eulerAngles();
    ++stateFrame;
    if (isAI && (Common::FrameCount() - spawnFrame) % 120 == 0 && !MapManager::getObject(ownerID)) {
        // When the owner is gone, this peer takes over.
        ownerID = Common::getMyPlayerID();
    }
    if (stateFrame >= 1) {
        if (isBetween(state, ENEMYPLANE1, ENEMYPLANE1 + 1999)) {
            doAI();
        } else if (state == S_DIE) {
            doDie();
        }
    }
    oldPos2 = oldPos;
    oldPos = pos;
}

void Enemy::doAI() {
    if (Common::FrameCount() % 30 == 0) pickTarget();
    runScripts(*this);
}

void Enemy::pickTarget() {
    targetObj = MapManager::getClosestEnemy(this);
    // Without a target the last targetID stays in force.
    if (targetObj) targetID = targetObj->objectID;
    if (targetID == Common::getMyPlayerID()) ownerID = targetID;
}

bool Enemy::isOwnedLocally() const {
    return ownerID == Common::getMyPlayerID();
}

bool Enemy::isAIShoot(float endShootFrame, float interval, float shootPercent) {
    if (GameUI::stateFrame < 150 || !targetObj) return false;
    // With interval 200, endShootFrame 120, shootFrame 40 and a period of 30, the roll comes at
    // ticks 61 and 91, then at 241.
    const float phase = std::fmod(static_cast<float>(stateFrame), interval);
    if (phase < static_cast<float>(shootFrame) || phase >= endShootFrame) return false;
    // Rounded: after a death the period has a fraction, no whole tick would fall on it, and no enemy would ever fire.
    if (stateFrame % GameUI::aiShootPeriod != 1) return false;
    return static_cast<float>(Common::Rnd(100, *this)) < shootPercent;
}

}  // namespace game
