/*
 * Lights a checkpoint when this peer's ship crosses it or when the shared GameUI::checkPointID has
 * already reached its bound. Either way trigger stores the damage counts and shows the saved
 * marker, but only a crossing by the own ship is sent to the others.
 */
#include "game/stage/check_point.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "game/core/sound.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/net/messages.h"
#include "game/stage/player.h"

namespace game {

void CheckPoint::describe(Fields& fields) {
    fields("isUp", isUp);
}

void CheckPoint::start() {
    camBound = object().getInParent<CameraBound>();
}

void CheckPoint::tick() {
    if (!camBound) return;
    const bool isReached = GameUI::checkPointID >= camBound->camBoundID;
    if (isReached && !isTriggered) trigger();
    if (!isReached && GameUI::state == GameUI::ST_GAME && isPassedByMyShip()) {
        // Raised before the next tick, which then finds the checkpoint reached, while isTriggered
        // stops a second trigger.
        GameUI::checkPointID = camBound->camBoundID;
        trigger();
        Common::sendCheckPoint();
    }
}

bool CheckPoint::isPassedByMyShip() const {
    const Player* ship = Player::GetMyPlayer();
    // Subtracts 2 on each axis: with the marker at x 50, a ship has passed once its x exceeds 48.
    const Vec3 line = object().position() - 2.0f;
    return ship && (isUp ? ship->pos.y > line.y : ship->pos.x > line.x);
}

void CheckPoint::trigger() {
    isTriggered = true;
    GameUI::accuDamage = GameUI::damageDone;
    GameUI::accuDamageTotal = GameUI::damageTotal;
    log("accuDamage={} {}", GameUI::accuDamage, GameUI::accuDamageTotal);
    Common::PlayForcedSound("checkpoint");
    showSaved();
}

void CheckPoint::showSaved() {
    object().child("checkpointSaved").setActive(true);
    object().child("checkpointNotSaved").setActive(false);
}

}  // namespace game
