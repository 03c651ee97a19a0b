#pragma once

#include "game/core/game_obj.h"

namespace game {

/// A coin, power-up, heart, clear-screen item or revive capsule: the ending of its name says which.
class Pickup : public GameObj {
public:
    static constexpr int ST_POWUP = 2001;
    static constexpr int ST_RESPAWN = 2002;
    static constexpr int ST_BOSSCOIN = 2003;
    static constexpr int ST_REMOVE = 2004;
    static constexpr int ST_CLEAR = 2005;

    void start() override;
    void tick() override;
    void onTrigger(Collider& col) override;

    /// Every player collects a copy of their own.
    bool isPrivate() const { return name().ends_with("powup") || name().ends_with("heart"); }

    /// Revives the player of targetID.
    void doRespawn();

    /// How near the local ship draws it in.
    float suckRange = 6;

private:
    void discard();
    void registerPlaced();
    void burst();
    bool awaitReviver();
    void flyAsBossCoin();
    void drift();
    void followMagnet();

    bool isGone = false;
};

/// Takes a dead ship out of play and, if it is the local player's, puts a new one at the camera point.
void revivePlayer(const std::string& objectID);

}  // namespace game
