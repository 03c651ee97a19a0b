#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// A wreck: every rigid body in it is thrown once, pushed along every frame, and gone after `lifeSpan` seconds.
class Debris : public Component {
public:
    void describe(Fields& fields) override;
    void start() override;
    void afterFrame() override;

    float lifeSpan = 10;

private:
    virtual void launch(Rigidbody& piece) = 0;
    virtual void push(Rigidbody& piece) = 0;

    std::vector<Ref<Rigidbody>> list;
    int endFrame = 0;
    int frameCount = 0;
};

/// An enemy's wreck, which flies on the way the enemy went and away into the scenery.
class Corpse : public Debris {
public:
    void describe(Fields& fields) override;

    Vec3 hurtDir;
    float hurtVelRatio = 1;
    float velY = 0;
    float velZ = 30;
    float gravY = -0.8f;
    float rndVel = 5;
    float torque = 100;

private:
    void launch(Rigidbody& piece) override;
    void push(Rigidbody& piece) override;
};

/// A boss's wreck, which comes apart slowly.
class CorpseBoss : public Debris {
public:
    void describe(Fields& fields) override;
    void awake() override;
    void start() override;

    Vec3 hurtDir;
    float torqueRatio = 40;
    float gravRatio = 1;

private:
    void launch(Rigidbody& piece) override;
    void push(Rigidbody& piece) override;

    float gravY = 0;
};

/// A capital ship's wreck, which sinks and keels over.
class CorpseSkyBreaker : public Debris {
public:
    CorpseSkyBreaker() { lifeSpan = 6; }

private:
    void launch(Rigidbody& piece) override;
    void push(Rigidbody& piece) override;
};

}  // namespace game
