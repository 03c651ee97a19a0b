/*
 * Turns player input into movement, charge shots and drags. Touch buttons arrive as events that
 * exposeHud stores in flags, while keys and pads are polled; countHolds joins them into kPressA
 * and kPressB. doStageControls counts before it calls runChargeShot, which acts on kPressA. Glows
 * and shots are also sent to the other peers.
 */
#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/core/sound.h"
#include "game/flow/blocks.h"
#include "game/flow/controls.h"
#include "game/flow/display.h"
#include "game/flow/game_flow.h"
#include "game/flow/pads.h"
#include "game/flow/profile.h"
#include "game/flow/rules.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/flow/ui_canvases.h"
#include "game/net/messages.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game::GameUI {
namespace {

constexpr int longestTap = 14;
// Both glows lead their shots by ten counts: 11 comes before the small shot at 21, and 130 before
// the largest at 140.
constexpr int glowHold = 11;
constexpr int bigGlowHold = 130;
constexpr float stickTravel = 50;

struct Charge {
    int leastHold;
    int kind;
};

// Longest hold first, because releaseCharge fires the first row that fits: a hold of 60 fails 140
// and passes 51, giving weaponCharge.
constexpr Charge charges[] = {
    {140, Weapon::weaponCharge2}, {51, Weapon::weaponCharge}, {21, Weapon::weaponChargeSmall}};

struct HeldButton {
    std::string_view press;
    std::string_view release;
    bool* isHeld;
};

constexpr HeldButton heldButtons[] = {
    {"pressA", "releaseA", &UICanvases::isPressA},          {"pressB", "releaseB", &UICanvases::isPressB},
    {"pressX", "releaseX", &UICanvases::isPressX},          {"pressY", "releaseY", &UICanvases::isPressY},
    {"pressPLus", "releasePlus", &UICanvases::isPressPlus},
};

void updateLevelDisplay() {
    const int level = charLevel[myCharID];
    setText(findObject("txtLv"), level < maxLevel ? fmt::format("Lv.{}", level) : "Lv.MAX");
    // Level 0 shows an empty bar without asking for its maximum.
    setFill(findObject("xpbar"), level > 0 ? charXP[myCharID] / getMaxCharXP(level) : 0);
}

void countHolds() {
    const Input& input = Input::current();
    const bool isFireHeld = UICanvases::isPressA || input.isHeld(Key::n) || input.isHeld(Key::space) ||
                            getButtonPress("BtnA") || input.isHeld(MouseButton::right);
    // Read before kPressA changes. A release after 1 to 14 counts gives -1 for one call, the sign
    // of a tap, and then 0; a release after 20 goes straight to 0.
    const bool wasTap = kPressA >= 1 && kPressA <= longestTap;
    kPressA = isFireHeld ? kPressA + 1 : wasTap ? -1 : 0;
    kPressB = UICanvases::isPressB || input.isHeld(Key::m) ? kPressB + 1 : 0;
}

void readStick() {
    // Keys and pads know no half way, so the stick is at full travel or at rest. RIGHT wins over
    // LEFT when both are held, and DOWN over UP.
    joyX[0] = isDirectionHeld("RIGHT") ? stickTravel : isDirectionHeld("LEFT") ? -stickTravel : 0;
    joyY[0] = isDirectionHeld("DOWN") ? -stickTravel : isDirectionHeld("UP") ? stickTravel : 0;
    if (objUI && objUI->isActive()) objUI->child("btnJoyBG/btnJoy").setLocalPosition({joyX[0], joyY[0], 0});
}

void showGlow(Player& ship, int kind) {
    Common::PlayForcedSound("charge1");
    // The old glow has to go before objCharge is overwritten, or nothing here would point to it
    // any more.
    ship.removeGlow();
    ship.objCharge = MapManager::spawnWeapon(&ship, ship.object().position(), kind);
    Common::sendCharge(kind);
}

void releaseCharge(Player& ship) {
    ship.removeGlow();
    // Taking the hold and zeroing it in one step lets a charge fire just once, though this runs on
    // every call while fire is up.
    const int hold = std::exchange(chargeFrame[0], 0);
    for (const auto& [leastHold, kind] : charges) {
        if (hold < leastHold) continue;
        Common::PlayForcedSound("release1");
        releaseChargeFrame[0] = Common::FrameCount();
        MapManager::spawnWeapon(&ship, ship.object().position() + MapManager::scrollVel, kind);
        Common::sendWeapon(Common::getMyPlayerID(), kind);
        return;
    }
    // Else the other peers would keep this ship's glow until its next charge.
    if (hold >= glowHold) Common::sendCharge(Common::noCharge);
}

void runChargeShot(Player& ship) {
    if (ship.hp > 0 && kPressA >= glowHold) {
        chargeFrame[0] = kPressA;
        // Spawns a glow only when none is there, so the big one is not replaced on the next call.
        if (!ship.objCharge) showGlow(ship, Weapon::fxCharge);
    }
    // An exact match, so the big glow and its sound start once per hold.
    if (kPressA == bigGlowHold) showGlow(ship, Weapon::fxCharge2);
    if (kPressA < 1) releaseCharge(ship);
}

void OnDragZone(Vec2 delta) {
    // followDrag on the stage select reads and slows this velocity.
    dragVel.x = delta.x;
    dragVel.y = delta.y;
}

}  // namespace

void doStageControls() {
    updateAspectRatio();
    updateCoinUI();
    updateLevelDisplay();
    countHolds();
    readStick();
    if (Player* ship = Player::GetMyPlayer()) runChargeShot(*ship);
}

void layOutTouchJoystick() {
    const Vec2 screen = Input::current().screenSize();
    // The exchange stores the new width even when the function then returns, so each change is
    // seen once.
    const bool isResized = std::exchange(GetInstance()->oldWidth, screen.x) != screen.x;
    if (stateFrame <= 1 || !isResized) return;
    joySize = screen.y * 0.23f;
    touchID[0] = touchID[1] = -1;
    joyStartX[0] = joyX[0] = joySize + 10;
    // For a screen 1000 high, joySize is 230, x is 240 and y is 1100 - 240 = 860.
    joyStartY[0] = joyY[0] = screen.y * 1.1f - (joySize + 10);
}

void exposeHud(Handlers& handlers, UICanvases&) {
    for (const HeldButton& button : heldButtons) {
        handlers(button.press, [&] { *button.isHeld = true; });
        handlers(button.release, [&] { *button.isHeld = false; });
    }
    handlers("OnDragZone", OnDragZone);
}

}  // namespace game::GameUI
