#pragma once

#include "game/core/game_obj.h"
#include "game/enemies/kinds.h"

namespace game {

/// Every enemy, boss and part of a boss. Its object's name picks a row of the catalogue, and its state a script.
class Enemy : public GameObj, public EnemyKinds {
public:
    void start() override;
    void tick() override;

    /// Picks a target now and then, and runs the script of the state.
    void doAI();
    /// The standard death: coins, an explosion, a wreck and experience.
    void doDie();

    /// The fire test. It can pass once in every GameUI::aiShootPeriod ticks, while the state tick modulo `interval`
    /// lies from shootFrame up to endShootFrame, and then does so `shootPercent` times in a hundred.
    bool isAIShoot(float endShootFrame, float interval, float shootPercent);

    /// This peer is one of those that send its corrections.
    bool isOwnedLocally() const;

    /// Where it aims, as a heading.
    float shootAngle = 0;
    /// Coins and experience for each hit point.
    float rewardRatio = 1;
    int coinCount = 10;
    float xp = 10;

private:
    void setRewards();
    void registerPlaced();
    void pickTarget();
    void payCoins();
    void leaveWreck();
};

}  // namespace game
