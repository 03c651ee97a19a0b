#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

/// Keeps erupting in explosions, within the box of its object's scale.
class BossBubbling : public Component {
public:
    void describe(Fields& fields) override;
    void start() override;
    void tick() override;

    /// In units of 50 ticks.
    float duration = 20;

private:
    void erupt();

    int stateFrame = 0;
};

/// A lid that is blown away, smoking, when the camera reaches it late in the stage.
class BossCover : public Component {
public:
    void start() override;
    void tick() override;

private:
    void blowAway();

    Vec3 pos;
    Vec3 euler;
    bool isBlown = false;
    int stateFrame = 0;
};

}  // namespace game
