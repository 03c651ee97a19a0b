#pragma once

#include "game/stage/camera.h"

namespace game {

/// The marker of a checkpoint, beneath the bound at which a run resumes once it has been passed.
class CheckPoint : public Component {
public:
    void describe(Fields& fields) override;
    void start() override;
    void tick() override;

    void showSaved();

    /// Crossed upward instead of forward.
    bool isUp = false;
    bool isTriggered = false;

private:
    bool isPassedByMyShip() const;
    void trigger();

    Ref<CameraBound> camBound;
};

}  // namespace game
