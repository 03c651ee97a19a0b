/*
 * Carries out the standard death of an enemy, timed by stateFrame. The first tick does what must
 * happen once: sound, trophy, coins, explosion, wreck and experience. Later ticks add the drift
 * and a death cry, and after 300 the state goes to 0.
 */
#include "engine/physics/rigidbody.h"
#include "game/core/debris.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/enemies/enemy.h"
#include "game/flow/bosses.h"
#include "game/flow/profile.h"
#include "game/flow/reports.h"
#include "game/flow/rules.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"

namespace game {
namespace {

using services::Achievement;

constexpr std::pair<std::string_view, Achievement> trophies[] = {
    {"bosscrushinator", Achievement::crushinator}, {"bosshalcyon", Achievement::halcyon},
    {"bossgreatone", Achievement::greatOne},       {"enemysuperskybreaker", Achievement::superSkyBreaker},
    {"bossfortress", Achievement::fortress},       {"bossschlurgle", Achievement::schlurgle},
};

struct LargeCoin {
    int value;
    int entry;
};

// Must stay sorted from large to small, because payCoins uses up each value before it tries the
// next.
constexpr LargeCoin largeCoins[] = {
    {250, MapManager::spawnCoin250},
    {100, MapManager::spawnCoin100},
    {25, MapManager::spawnCoin25},
};

void dropCoin(const Enemy& enemy, int entry) {
    const Vec3 scatter{enemy.scale * (Common::Rnd(6.0f) - 3), enemy.scale * (Common::Rnd(6.0f) - 3),
                       Common::Rnd(1.0f) - 0.5f};
    // Drawn before the template check, so a call takes the same number of random values whether or
    // not a coin appears.
    const float phase = Common::Rnd(6.0f);
    if (!MapManager::spawnList[entry]) return;
    Object& coin = MapManager::Inst(*MapManager::spawnList[entry], enemy.object().position() + enemy.coinPos + scatter);
    coin.setParent(MapManager::rootRoom);
    if (auto* actor = coin.get<GameObj>()) actor->angle = phase;
}

}  // namespace

void Enemy::doDie() {
    const Vec3 outward = normalized(object().position());
    if (stateFrame == 1) {
        Common::PlayExplodeSound(Common::anyExplosion());
        for (const auto& [boss, trophy] : trophies) {
            if (name() == boss) GameUI::unlockAchievement(trophy);
        }
        payCoins();
        if (fxDie) MapManager::Inst(*fxDie, object().position(), object().rotation()).setParent(MapManager::rootRoom);
        leaveWreck();
        MapManager::removeObject(this);
        GameUI::addXPChar(GameUI::myCharID, xp);
    }
    if (rigidbody) rigidbody->velocity += outward * -0.3f;
    // Cries out only if it came here from another live state.
    if (stateFrame == 5 && prevState >= 1 && prevState != state) Common::PlayForcedSound(dieSound);
    if (stateFrame > 300) setState(0);
}

void Enemy::payCoins() {
    if (isBoss) {
        // A boss drops nothing here; its coins, plus 200, go to bossCoinCount.
        GameUI::bossCoinCount = coinCount + 200;
        coinCount = 0;
        return;
    }
    // Large coins keep the shower small, but always leave some change.
    for (const auto& [value, entry] : largeCoins) {
        // With 560 coins this drops one of 250, two of 100 and three of 25. The 35 left become
        // four coins of 10, rounded up.
        for (; coinCount > 2 * value; coinCount -= value) dropCoin(*this, entry);
    }
    for (int paid = 0; paid < coinCount; paid += 10) dropCoin(*this, MapManager::spawnCoin10);
}

void Enemy::leaveWreck() {
    if (!objDie) return;
    const bool isSmallFry = objDie->get<Corpse>() && !isBoss && maxHP <= 30;
    if (isSmallFry && GameUI::qualityLevel <= 0) return;
    objCorpse = &instantiate(*objDie, object().position(), object().rotation());
    objCorpse->setParent(object().parent());
    // Enemy::tick updates oldPos after doDie, so this is the direction of the latest move.
    if (auto* debris = objCorpse->get<Corpse>()) debris->hurtDir = normalized(pos - oldPos);
}

}  // namespace game
