#pragma once

#include "game/core/game_obj.h"

namespace game {

class Enemy;

/// Keeps the enemies beneath it asleep until the camera comes near, and gives them the points "p0", "p1" ... to follow.
class Rail : public GameObj {
public:
    void describe(Fields& fields) override;
    void start() override;
    void frame() override;

    bool isLoop = true;
    bool isActive = false;

private:
    std::vector<Ref<Enemy>> enemyList;
};

/// A prop that the first hit breaks. One named "crate" leaves a coin.
class Breakable : public GameObj {
public:
    void start() override;
    void tick() override;
    void onHurt(GameObj& objAttack) override;

private:
    void doCrate();
    void breakCrate();
};

/// A heavy loose body that is drawn toward the world's origin.
class RigidbodyBasic : public Component {
public:
    void start() override;
    void tick() override;

private:
    Ref<Rigidbody> rigidbody;
};

/// Lets its body fall but never rise.
class CrushinatorRigidbody : public Component {
public:
    void start() override;
    void tick() override;

private:
    Ref<Rigidbody> rigidbody;
};

}  // namespace game
