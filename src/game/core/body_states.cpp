/*
 * Runs the hurt, attack and die states of a GameObj. Each method does its one-time work while
 * stateFrame is 1 and steers the rigidbody on the calls after that, so it counts on being called
 * once for each frame of its state. doHurt() and doDie() leave their state themselves, once enough
 * frames have passed and the body is on the ground; doAttack() does not.
 */
#include "engine/physics/rigidbody.h"
#include "game/core/clock.h"
#include "game/core/game_obj.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/flow/profile.h"
#include "game/flow/ranking.h"
#include "game/flow/reports.h"
#include "game/flow/run.h"
#include "game/stage/characters.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"

namespace game {
namespace {

void dropReviveCapsule(const GameObj& ship) {
    // 10 units outside the camera's range, so that the capsule comes in from out of view.
    const Vec3 beyondRightEdge = MapManager::targetCamPos + axis::right * (MapManager::camRangeX + 10);
    const Object* made =
        MapManager::spawnOnStage(MapManager::spawnList[MapManager::spawnReviveCapsule], beyondRightEdge);
    auto* capsule = made ? made->get<GameObj>() : nullptr;
    if (!capsule) return;
    capsule->objectID = "respawn" + ship.objectID;
    capsule->targetID = ship.objectID;
    capsule->nickName = ship.nickName;
    // The id follows from the ship's, so a second death makes the same one again. The earlier
    // entry has to go before the new one is added.
    MapManager::removeObject(capsule->objectID);
    MapManager::addObjectID(capsule->objectID, *capsule);
}

void countDeath() {
    // Tested before counting up, so it holds at counts of 1, 6 and 11: from 0, the second, seventh
    // and twelfth death.
    if (GameUI::deathCount % 5 == 1) GameUI::submitRating(0);
    ++GameUI::deathCount;
    GameUI::incrementAchievement(services::Achievement::someDeaths, 1);
    GameUI::incrementAchievement(services::Achievement::manyDeaths, 1);
}

void losePower() {
    GameUI::powerLv = 0;
    // Tops up but takes nothing away: with a floor of 2, 0 becomes 2 and 5 stays 5.
    GameUI::myAmmo = std::max(GameUI::myAmmo, GameUI::myCharID == character::yoloCreed ? 1 : 2);
}

}  // namespace

void GameObj::doHurt() {
    if (!rigidbody) return;
    Object& self = object();
    const Vec3 outward = normalized(self.position());
    if (stateFrame == 1) {
        Common::PlaySound("hit" + std::to_string(Common::Rnd(4)));
        doAnim(walkAnim, 0);
        rigidbody->freezeRotation = false;
        // Half the push leads away from where the hit came from, half away from the world's
        // origin.
        rigidbody->velocity = normalized(pos - hurtPos) * 10.0f + outward * 10.0f;
        rigidbody->addTorque(rigidbody->velocity * 1000.0f);
        self.lookAt(Vec3(0), outward);
        self.lookAt(self.position() + self.up(), -self.forward());
    }
    // A steady pull back to the origin, which brings the body down again.
    rigidbody->velocity += outward * -0.5f;
    if (stateFrame > hurtTime && isGrounded()) {
        rigidbody->freezeRotation = true;
        setState(defaultState);
    }
}

void GameObj::doAttack() {
    if (stateFrame == 1) doAnim(name() + "attack");
    if (rigidbody && !isGrounded()) rigidbody->velocity -= normalized(object().position());
}

void GameObj::doDie() {
    // Set on every call, so that no healing lasts during this state.
    hp = 0;
    const bool isMine = this == Player::GetMyPlayer();
    if (stateFrame == 1) {
        lockStateFrame = Common::FrameCount() + 300;
        if (rigidbody) {
            rigidbody->freezeRotation = false;
            rigidbody->velocity = normalized(pos - hurtPos) * 12.0f + axis::up * 5.0f;
            rigidbody->addTorque(axis::forward * 5000.0f);
        }
        if (Object* hitBox = object().find("areaprone")) hitBox->setActive(false);
        if (GameUI::isMulti && object().get<Player>()) dropReviveCapsule(*this);
        if (isMine) countDeath();
    }
    if (isMine) {
        // Again, for the peers that missed the switch.
        if (stateFrame == 15 || stateFrame == 30) sendAction();
        // Repeated in every frame, so power gained while dying is lost again.
        losePower();
    }
    if (rigidbody) rigidbody->velocity += axis::down * 0.6f;
    if (stateFrame > 300 && isGrounded()) setState(0);
}

}  // namespace game
