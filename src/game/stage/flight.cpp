/*
 * Flies the ships tick by tick: the local one from the controls, the others from messages. doFly
 * hands another player's ship over to doFlyTo, then for the local ship steers by drag or stick,
 * fires the automatic weapons and reports the flight. Both paths add the scroll to the position,
 * so a ship with no speed of its own keeps its place on the screen.
 */
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/core/clock.h"
#include "game/core/geometry.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/flow/controls.h"
#include "game/flow/display.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/net/messages.h"
#include "game/stage/camera.h"
#include "game/stage/guns.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/template_lists.h"

namespace game {
namespace {

using MapManager::scrollVel;
using MapManager::targetCamPos;

constexpr int glideTicks = 5;

// The margins move the edges of the play area inwards; depth passes through unchanged, so callers
// set it themselves.
Vec3 keptInside(Vec3 point, float side, float bottom, float top) {
    using MapManager::camRangeX, MapManager::camRangeY;
    return {clamp(point.x, targetCamPos.x - camRangeX + side, targetCamPos.x + camRangeX - side),
            clamp(point.y, targetCamPos.y - camRangeY + bottom, targetCamPos.y + camRangeY - top), point.z};
}

/// A narrow screen keeps the local ship further from its sides.
Vec3 keptInReach(Vec3 point) {
    // A 4:3 screen (1.33) gives 7, a 3:2 screen 5 and a 16:9 screen 3.
    const float side = GameUI::aspectRatio < 1.4 ? 7 : GameUI::aspectRatio <= 1.5f ? 5 : 3;
    return keptInside(point, side, MapManager::camScale * 3, 2);
}

}  // namespace

// True means that the state has already changed, so the caller must return at once. A scroll of
// zero counts as rightward.
bool Player::turnsToFaceScroll() {
    if ((object().forward().x >= 0) == (scrollVel.x >= 0)) return false;
    setState(S_UTURN);
    return true;
}

void Player::doFly() {
    if (stateFrame == 1) {
        // A zero time lets sendFlight report on this first tick, and the target starts at the ship
        // so that a drag does not pull it towards an old one.
        sendWalkTime = 0;
        targetPos = pos;
    }
    if (this != GetMyPlayer()) {
        setState(S_FLYTO);
        return;
    }
    if (turnsToFaceScroll()) return;

    const Vec2 stick{signOf(GameUI::joyX[controllerID]), signOf(GameUI::joyY[controllerID])};
    // Three degrees are added and a tenth is lost each tick, so a stick held up levels off at a
    // tilt of 30.
    tiltZ += 3 * stick.y;
    vel = Vec3(0);
    // The mode lasts until the other control is used. The stick is checked second and wins when
    // both move in one tick.
    if (GameUI::dragVel.x != 0 || GameUI::dragVel.y != 0) GameUI::isDragControl = true;
    if (stick != Vec2(0)) GameUI::isDragControl = false;

    if (Common::FrameCount() < hurtFrame + 60) trailSmoke();
    if (GameUI::kPressA == -1) fireSuperOnTap();
    if (GameUI::isDragControl) {
        steerByDrag();
    } else {
        steerByStick(stick);
    }

    euler.z = tiltZ;
    object().setEulerAngles(euler);
    tiltZ *= 0.9f;
    // The ship is moved by setting its position; a velocity left in the body would move it a
    // second time.
    rigidbody->velocity = Vec3(0);

    if (powLv >= 3) fireSideWeapon(*this);
    fireMainGun(*this);
    sendFlight();
}

void Player::trailSmoke() {
    const Template smoke = MapManager::fxList[MapManager::fxHurtSmoke];
    const Vec3 scatter{Common::Rnd(2.0f) - 1, Common::Rnd(2.0f) - 1, 0};
    const Vec3 angles{0, 0, Common::Rnd(180)};
    const float size = Common::Rnd(1.0f) + 0.5f;
    if (!smoke) return;
    instantiate(*smoke, pos + axis::back - object().forward() * 2.0f + scatter, fromEuler(angles))
        .setLocalScale(Vec3(size));
}

// A tap while the last super still blocks costs no ammunition and makes no sound.
void Player::fireSuperOnTap() {
    if (GameUI::myAmmo <= 0) {
        Common::PlayForcedSound("noammo");
    } else if (Common::FrameCount() > blockBFrame) {
        --GameUI::myAmmo;
        doSuper();
        Common::sendSuper(objectID);
    }
}

void Player::steerByDrag() {
    // Dividing by the screen width makes a swipe across the same share of the screen count the
    // same at any resolution. With offsetZ 0 and 1000 pixels, a pixel is 0.035 units.
    const float unitsPerPixel = (MapManager::offsetZ + 50) * 0.7f / Input::current().screenSize().x;
    vel = GameUI::dragVel * GameUI::sensitivity * unitsPerPixel;
    targetPos += vel + scrollVel;
    targetPos.z = targetCamPos.z - 1;
    tiltZ += GameUI::dragVel.y * 1.5f;

    // The ship covers half of the remaining gap each tick, which smooths jerky drags.
    const Vec3 halfway = pos + (targetPos - pos) * 0.5f;
    const Vec3 reached = keptInReach(halfway);
    object().setPosition(reached);
    // Dragging on past an edge must not have to be undone before the ship comes away from it.
    if (reached.x != halfway.x) targetPos.x = reached.x;
    if (reached.y != halfway.y) targetPos.y = reached.y;
    GameUI::dragVel = Vec3(0);
}

void Player::steerByStick(Vec2 stick) {
    // A heading carries no length, so a diagonal stick flies no faster than a straight one.
    if (stick != Vec2(0)) vel += directionOf(headingOf(Vec3(stick, 0))) * walkSpeed;
    if (GameUI::camBound) vel.z = (GameUI::camBound->object().position().z - pos.z) * 0.2f;
    targetPos = keptInReach(pos + vel + scrollVel);
    // The local ship keeps one unit to one side of the camera point's depth, while doFlyTo puts
    // copies one unit to the other.
    targetPos.z = targetCamPos.z - 1;
    object().setPosition(targetPos);
}

void Player::sendFlight() {
    // sentVel changes only on sending, so small changes add up until they pass 0.2 and force a
    // message. Otherwise one goes out after about 60 frames in motion, or 120 at rest.
    if (distance(sentVel, vel) > 0.2f) sendWalkTime = 0;
    if (Common::FrameCount() <= sendWalkTime) return;
    sendWalkTime = Common::FrameCount() + (length(vel) < 0.1f ? 120 : 60);
    sentVel = vel;
    sendAction(S_FLYTO);
}

// Each message starts the state again: a short glide to where the peer was, then on at the speed that it sent.
void Player::doFlyTo() {
    damage = 0;
    rigidbody->velocity = Vec3(0);
    if (turnsToFaceScroll()) return;

    // Position and target both move with the scroll, so the glide closes only the gap between
    // them. A gap of 10 shrinks to 8, 6.4, 5.1 and 4.1, and the fifth tick lands on the target
    // exactly.
    if (stateFrame <= glideTicks) {
        pos += scrollVel;
        targetPos += scrollVel;
        targetPos.z = targetCamPos.z + 1;
        pos = stateFrame == glideTicks ? targetPos : pos + (targetPos - pos) * 0.2f;
    } else {
        // A ship's speed in depth never moves the ship itself, and would carry its copy off into the scenery.
        pos += Vec3(vel.x, vel.y, 0) + scrollVel;
    }
    placeAt(keptInside(pos, 2, 2, 2));

    if (vel.y > 0.01f) tiltZ -= 3;
    if (vel.y < -0.01f) tiltZ += 3;
    object().setEulerAngles({euler.x, euler.y, tiltZ});
    tiltZ *= 0.93f;
    showMainGun(*this);
}

}  // namespace game
