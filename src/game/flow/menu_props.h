#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// Takes from a fresh copy of an actor or a stage whatever would act, collide or sound, before any of it has started.
void keepOnlyLooks(Object& copy);

/// Makes a mere model of its object and of everything beneath it.
class Showpiece : public Component {
public:
    void awake() override { keepOnlyLooks(object()); }
};

/// Keeps the bosses of the stage select moving.
class StageSelectAnim : public Component {
public:
    void start() override;
    void tick() override;
};

/// However far its object is moved along x, its children come round again.
class Carousel : public Component {
public:
    void describe(Fields& fields) override;
    void afterFrame() override;

private:
    float spacing = 1;
};

}  // namespace game
