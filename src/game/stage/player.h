#pragma once

#include "game/core/game_obj.h"

namespace game {

/// A player's ship: the local one, steered here, or a copy that follows what another peer sends.
class Player : public GameObj {
public:
    static inline Ref<Player> player;
    /// The local ship, or none.
    static Player* GetMyPlayer() { return player; }

    void expose(Handlers& handlers) override;
    void start() override;
    void tick() override;
    void onCrash(Object& objWall) override;
    void onAnimComplete() override;

    /// Makes this the local ship, with the profile's stats and all that its power level has earned.
    void setMyPlayer();
    void setHumanPlayer();

    void doSuper();
    /// Gives the ship what a power level adds.
    void setPowLv(int lv);
    /// A new pet in slot 0 or 1.
    void givePet(int slot, int petID);
    /// The number of the pet in a slot, or -1.
    int petIn(int slot) const;
    void giveShield(int kind, Vec3 at);
    void removeGlow();

    /// The entry of objPet that holds the shield.
    static constexpr int shieldSlot = 2;

    /// Roll, in degrees.
    float tiltZ = 0;
    /// The seat, as an index of GameUI::colors.
    int colorID = -1;
    /// No special weapon starts until this tick has passed.
    int blockBFrame = 0;
    bool isHuman = false;
    /// The glow while the fire button is held.
    Ref<GameObj> objCharge;
    Ref<Object> objHPBar;

private:
    void doFlyIn();
    void doUTurn();
    void doFly();
    void doFlyTo();

    bool turnsToFaceScroll();
    void trailSmoke();
    void fireSuperOnTap();
    void steerByDrag();
    void steerByStick(Vec2 stick);
    void sendFlight();

    Vec3 sentVel;
    int sendWalkTime = 0;
};

}  // namespace game
