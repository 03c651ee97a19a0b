#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

/// A section of a stage's camera path, named "cameraBound" and its number. Its scale sets the play area.
class CameraBound : public Component {
public:
    void describe(Fields& fields) override;
    void awake() override;
    void start() override;

    float offsetZ = 91.5f;
    /// Units a second. At 0 the scroll comes to rest in this section.
    float scrollSpeed = 1;
    bool isCheckPoint = false;
    int camBoundID = 0;
};

/// The name of the bound with that number.
std::string boundName(int number);
/// The scale of the current bound, or 1 without one. Pickups and set pieces grow with the play area.
Vec3 boundScale();

/// The game camera's rig; the camera itself is among its children.
class MyCamera : public Component {
public:
    static constexpr int ST_FOLLOW = 1;
    static inline int camState = 0;

    /// None until it has started.
    static MyCamera* getInstance();
    /// Where the game camera stands.
    static Vec3 position();

    void describe(Fields& fields) override;
    void start() override;

    /// Sprites that every change of screen hides.
    std::vector<Ref<Object>> wallPaper;
};

/// Keeps its object's place on the screen.
class AttachCamera : public Component {
public:
    void tick() override;
};

/// Hands the camera over after six seconds.
class IntroCam : public Component {
public:
    void start() override;
    void tick() override;

private:
    int startFrame = 0;
};

}  // namespace game
