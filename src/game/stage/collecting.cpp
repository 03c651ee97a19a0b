/*
 * Decides what a pickup does when this peer's own ship touches it, going by the end of the
 * pickup's name. Power-ups and hearts are used up through discard, respawn and clear pickups
 * change state and notify the other peers, and the rest are removed here and, by message,
 * elsewhere.
 */
#include "engine/physics/collider.h"
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/flow/profile.h"
#include "game/flow/reports.h"
#include "game/flow/run.h"
#include "game/net/messages.h"
#include "game/stage/pickup.h"
#include "game/stage/player.h"
#include "game/stage/spawning.h"

namespace game {
namespace {

void pay(int coins) {
    GameUI::myCoin += coins;
    Common::PlayForcedSound("pickupcoin" + std::to_string(Common::Rnd(2) + 1));
}

void payForCoin(std::string_view name) {
    for (const int value : {10, 25, 100, 250}) {
        // The whole ending is compared, so "coin250" does not also count as "coin25".
        if (!name.ends_with("coin" + std::to_string(value))) continue;
        GameUI::coinCollectCount += value;
        pay(value);
    }
}

void powerUp(Player& ship) {
    if (GameUI::powerLv >= GameUI::maxPowerLv) {
        // These coins stay out of coinCollectCount, which payForCoin raises for real coins.
        pay(50);
        return;
    }
    // The ship takes the run's new level, not its own plus one, so a ship that lagged behind
    // catches up.
    const int level = ship.powLv = ++GameUI::powerLv;
    Common::PlayForcedSound(level == 2 || level == 5 ? "poweruppet" : "powerupweapon");
    ship.setPowLv(level);
}

/// Gives the hit points gained.
float heal(Player& ship, float share, float bonus) {
    Common::PlayForcedSound("pickuphealth");
    const float before = ship.hp;
    // With maxHP 200 and hp 150, a share of 0.2 and a bonus of 20 offer 60, but the cap lets only
    // 50 through, and 50 is returned.
    ship.hp = std::min(ship.hp + (share * ship.maxHP + bonus), ship.maxHP);
    return ship.hp - before;
}

}  // namespace

void Pickup::onTrigger(Collider& col) {
    auto* ship = col.object().getInParent<Player>();
    if (!ship || ship != Player::GetMyPlayer() || Common::FrameCount() <= invFrame || isGone) return;

    if (name().ends_with("powup")) {
        powerUp(*ship);
        discard();
    } else if (name().ends_with("heart")) {
        GameUI::hpTotal += heal(*ship, 0.2f, 20);
        discard();
    } else if (name().ends_with("respawn")) {
        Common::PlayForcedSound("pickuprespawn");
        Common::sendRespawn(targetID);
        setState(ST_REMOVE);
        invFrame = Common::FrameCount() + 600;
        GameUI::incrementAchievement(services::Achievement::revives, 1);
    } else if (name().ends_with("clear")) {
        setState(ST_CLEAR);
        sendAction();
    } else {
        if (name().ends_with("heartsmall")) heal(*ship, 0.1f, 10);
        payForCoin(name());
        // Sent while this pickup still exists, since objectID is its own member.
        Common::sendRemove(objectID);
        MapManager::removeObject(this);
    }
}

}  // namespace game
