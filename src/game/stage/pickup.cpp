/*
 * Moves pickups through their states, from drifting items and coins thrown by a boss to the
 * capsule that holds a dead player. start settles scale, depth, spin and identity; tick then lets
 * the state change pos, writes it to the object, and applies spin, pulse and the pull towards the
 * local ship. A capsule that is left waiting too long revives its player through revivePlayer.
 */
#include "game/stage/pickup.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/core/geometry.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/flow/bosses.h"
#include "game/flow/run.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/net/messages.h"
#include "game/stage/camera.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"
#include "game/weapons/weapon.h"
#include "services/localisation.h"

namespace game {

using MapManager::scrollVel;
using MapManager::targetCamPos;

void Pickup::start() {
    Object& self = object();
    angle = static_cast<float>(Common::Rnd(6));
    // Items already well behind the camera point go at once, as when a run starts further along
    // the stage.
    if (self.position().x < targetCamPos.x - 5) {
        discard();
        return;
    }
    GameObj::start();
    // Every player gets a copy of these, so a full room would have too many.
    if (GameUI::isMulti && isPrivate() && Common::RndReal(100) < 20) discard();

    self.setRotation({});
    if (auto* body = self.get<Rigidbody>()) body->useGravity = false;
    // Items take the depth of the current bound, whatever depth they were placed at.
    if (GameUI::camBound) placeAt({spawnPos.x, spawnPos.y, GameUI::camBound->object().position().z});
    if (name().ends_with("powup")) spin.x = -3;
    if (name().starts_with("itemcoin")) {
        isRecyclable = true;
        objectID = "coin";
        // Coins grow with the square of the bound's scale: a scale of 2 makes them four times as
        // large.
        self.setLocalScale(self.localScale() * boundScale().y * boundScale().y);
    }
    // Taken after the coin's resizing, because tick works out the scale from this value every
    // time.
    startScale = self.localScale();
    if (name().ends_with("respawn")) state = ST_RESPAWN;
    // Coins already have an ID by now, so they are not registered here.
    if (!isSpawn && objectID.empty()) registerPlaced();
}

// A destroy waits for the end of the step, and until then the pickup could still be collected.
void Pickup::discard() {
    destroy(&object());
    isGone = true;
}

// The ID comes from the position in tenths, so machines that load the same stage arrive at the
// same ID without exchanging it. Two items within the same tenth would share one.
void Pickup::registerPlaced() {
    const Vec3 at = object().position();
    rndID = roundToInt(roundToTenths(at.x) + roundToTenths(at.y));
    objectID = "p" + tenthsText(at.x) + "_" + tenthsText(at.y);
    MapManager::addObjectID(objectID, *this);
}

void Pickup::tick() {
    if (isGone) return;
    ++stateFrame;
    angle += 0.02f;
    pos = object().position();
    switch (state) {
        case ST_CLEAR: burst(); break;
        case ST_RESPAWN:
            // False means that the capsule has been discarded, so nothing more may move it.
            if (!awaitReviver()) return;
            break;
        case ST_BOSSCOIN: flyAsBossCoin(); break;
        case ST_REMOVE:
            // Removal is announced on the fourth tick of the state.
            if (stateFrame <= 3) break;
            Common::sendRemove(objectID);
            discard();
            break;
        default: drift();
    }
    place();
    euler += spin;
    object().setEulerAngles(euler);
    // The size swings by 6 percent about startScale, once in roughly 31 ticks; starting from the
    // stored scale keeps the swings from adding up.
    object().setLocalScale(startScale * (1 + 0.06f * std::sin(0.2f * static_cast<float>(stateFrame))));
    followMagnet();
}

void Pickup::drift() {
    pos += directionOf(angle) * boundScale().y * 0.05f;
    // Within the width of the play area an item follows 30 percent of the scroll, so it slips back
    // across the screen at the remaining 70. Further out it just circles where it is until the
    // screen reaches it.
    if (std::abs(pos.x - targetCamPos.x) < MapManager::camRangeX) pos += scrollVel * 0.3f;
}

void Pickup::followMagnet() {
    const Player* ship = Player::GetMyPlayer();
    const float size = boundScale().y;
    // Both the range and the pull grow with the bound's scale; at scale 1 an item within 6 units
    // comes half a unit closer each tick.
    if (!ship || Common::FrameCount() <= invFrame || distance(ship->pos, pos) >= size * suckRange) return;
    placeAt(pos + normalized(ship->pos - pos) * 0.5f * size);
}

void Pickup::burst() {
    Common::PlayForcedSound("pickupexplosion");
    MapManager::spawnOnStage(MapManager::weaponList[Weapon::weaponClear], pos);
    MapManager::removeObject(this);
}

void Pickup::flyAsBossCoin() {
    auto* collider = object().get<SphereCollider>();
    if (stateFrame == 1) {
        vel.x = (Common::Rnd(0.8f) - 0.4f) * boundScale().x;
        vel.y = (Common::Rnd(0.6f) - 0.2f) * boundScale().y;
        // The coin cannot be touched or drawn in for 40 frames, so it is seen to fly out first.
        // The collider returns on the very frame that followMagnet starts to pull.
        invFrame = Common::FrameCount() + 40;
        if (collider) collider->setEnabled(false);
    }
    pos += vel + scrollVel;
    // Drag slows the throw across the screen but leaves depth alone; after 90 ticks the coin also
    // begins to sink.
    vel *= Vec3(0.98f, 0.98f, 1);
    if (stateFrame > 90) vel.y -= 0.002f;
    if (collider && Common::FrameCount() == invFrame + 1) collider->setEnabled(true);
    pos.x = clamp(pos.x, targetCamPos.x - MapManager::camRangeX, targetCamPos.x + MapManager::camRangeX);
}

/// False once the wait is over, and the player is back without anyone's help.
bool Pickup::awaitReviver() {
    if (stateFrame == 1) {
        // Just the player who is waiting sees the notice, while the name on the capsule shows on
        // every screen.
        if (targetID == Common::getMyPlayerID()) {
            Object* notice = GameUI::screenChild("txtLarge");
            GameUI::setShown(notice, true);
            GameUI::setText(notice, services::localise("AWAITING REVIVAL"));
        }
        if (auto* label = object().get<TextMesh>("txtName")) label->text = nickName;
    }
    if (stateFrame > (GameUI::bossList.empty() ? 780 : 1200)) pos.x -= 0.1f;
    pos.z = targetCamPos.z;
    pos.y += boundScale().y * std::cos(angle) * 0.1f;
    pos += scrollVel;

    const bool hasCrossed = pos.x < targetCamPos.x - (MapManager::camRangeX + 5);
    // Clearing the stage ends the wait at once, wherever the capsule is.
    if (!hasCrossed && GameUI::state != GameUI::ST_STAGECLEAR) return true;
    doRespawn();
    discard();
    return false;
}

void Pickup::doRespawn() {
    revivePlayer(targetID);
}

void revivePlayer(const std::string& objectID) {
    MapManager::removeObject(objectID);
    // The dead ship is removed whoever it belonged to, but a machine brings back only its own
    // player. The spawn announcement is set up only if that succeeded.
    if (objectID != Common::getMyPlayerID()) return;
    GameUI::setShown(GameUI::screenChild("txtLarge"), false);
    if (GameUI::respawnMyPlayer()) GameUI::sendSpawnFrame = GameUI::spawnAnnouncementTicks;
}

}  // namespace game
